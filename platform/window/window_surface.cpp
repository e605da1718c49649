// The picture through the window's own pixel surface, for hosts whose OpenGL is a software
// rasterizer and no X server's shared memory can be written (window_x11.cpp): only the part of the
// picture that changed since the last one written and sent to the display.
#include <vector>

#include "window_output.h"

namespace mach::window {

namespace {
SDL_Window* window = nullptr;
std::vector<SDL_Rect> rects;  // the parts of the window written, to send
}  // namespace

bool OpenSurface(SDL_Window* win) {
  // The display system's own pixel buffer (shared memory on X11), not one emulated through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(win)) return false;
  window = win;
  ResetScaling();
  return true;
}

void CloseSurface() {
  window = nullptr;
  ResetScaling();
}

void SurfaceShow(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows) {
  SDL_Surface* s = SDL_GetWindowSurface(window);  // a new one after the window was resized
  if (!s) return;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const Canvas c{static_cast<uint8_t*>(s->pixels), s->pitch, s->w, s->h, s->format,
                 s->format->BytesPerPixel == 4 &&
                     (s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888)};
  bool whole = false;
  const bool any = ScaleChanges(rgb, width, height, all, rows, c, rects, whole);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (!any) return;
  if (whole) SDL_UpdateWindowSurface(window);
  else SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace mach::window

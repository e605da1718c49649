// The picture through the window's own pixel surface, for hosts whose OpenGL is a software
// rasterizer: the native picture scaled with nearest-neighbour sampling into the 4:3 area, only the
// rows that changed since the last picture written and sent to the display.
#include <algorithm>
#include <cstring>
#include <vector>

#include "window_output.h"

namespace mach::window {

namespace {
SDL_Window* window = nullptr;
std::vector<uint32_t> last;   // the native picture last shown
int lastW = 0, lastH = 0;     // its size
int surfaceW = 0, surfaceH = 0;
std::vector<int> columns;     // for each column of the area, its native column
std::vector<uint8_t> converted;  // one native row in the surface's pixel format
std::vector<uint8_t> changed;    // for each native row: written this time
std::vector<SDL_Rect> bands;     // the window rows written, as rectangles to send

// The native row `src` written over the area's row `dst` (bpp bytes a pixel).
void ScaleRow(const uint32_t* src, int width, uint8_t* dst, int areaW, const SDL_PixelFormat* format) {
  if (format->BytesPerPixel == 4 &&
      (format->format == SDL_PIXELFORMAT_RGB888 || format->format == SDL_PIXELFORMAT_ARGB8888)) {
    auto* out = reinterpret_cast<uint32_t*>(dst);
    for (int x = 0; x < areaW; ++x) out[x] = src[columns[x]] | 0xFF000000u;
    return;
  }
  const int bpp = format->BytesPerPixel;
  converted.resize(static_cast<size_t>(width) * bpp);
  SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, src, width * 4, format->format, converted.data(), width * bpp);
  for (int x = 0; x < areaW; ++x) std::memcpy(dst + x * bpp, converted.data() + columns[x] * bpp, bpp);
}
}  // namespace

bool OpenSurface(SDL_Window* win) {
  // The display system's own pixel buffer (shared memory on X11), not one emulated through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(win)) return false;
  window = win;
  lastW = lastH = surfaceW = surfaceH = 0;
  return true;
}

void CloseSurface() {
  window = nullptr;
  last.clear();
}

void SurfaceShow(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows) {
  SDL_Surface* s = SDL_GetWindowSurface(window);  // a new one after the window was resized
  if (!s) return;
  if (s->w != surfaceW || s->h != surfaceH || width != lastW || height != lastH) all = true;
  const SDL_Rect area = Area(s->w, s->h);
  if (area.w <= 0 || area.h <= 0) return;

  // The native rows to write: all, or those marked that differ from the last picture shown.
  changed.assign(static_cast<size_t>(height), all ? 1 : 0);
  bool any = all;
  if (all) {
    last.assign(rgb, rgb + static_cast<size_t>(width) * height);
  } else {
    for (int y = 0; y < height; ++y) {
      const size_t at = static_cast<size_t>(y) * width;
      if (!rows[y] || std::memcmp(rgb + at, last.data() + at, static_cast<size_t>(width) * 4) == 0) continue;
      std::copy(rgb + at, rgb + at + width, last.begin() + static_cast<std::ptrdiff_t>(at));
      changed[y] = 1;
      any = true;
    }
  }
  if (!any) return;
  lastW = width;
  lastH = height;
  surfaceW = s->w;
  surfaceH = s->h;
  columns.resize(static_cast<size_t>(area.w));
  for (int x = 0; x < area.w; ++x) columns[x] = static_cast<int>((2LL * x + 1) * width / (2LL * area.w));

  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  if (all) {
    // Black around the area; the area itself is written whole below.
    const Uint32 black = SDL_MapRGB(s->format, 0, 0, 0);
    const SDL_Rect around[4] = {{0, 0, s->w, area.y},
                                {0, area.y + area.h, s->w, s->h - area.y - area.h},
                                {0, area.y, area.x, area.h},
                                {area.x + area.w, area.y, s->w - area.x - area.w, area.h}};
    for (const SDL_Rect& r : around)
      if (r.w > 0 && r.h > 0) SDL_FillRect(s, &r, black);
  }
  auto* pixels = static_cast<uint8_t*>(s->pixels);
  const int bpp = s->format->BytesPerPixel;
  int previousRow = -1;
  const uint8_t* previous = nullptr;
  bands.clear();
  for (int y = 0; y < area.h; ++y) {
    const int row = static_cast<int>((2LL * y + 1) * height / (2LL * area.h));
    if (!changed[row]) continue;
    uint8_t* dst = pixels + static_cast<size_t>(area.y + y) * s->pitch + static_cast<size_t>(area.x) * bpp;
    if (row == previousRow) std::memcpy(dst, previous, static_cast<size_t>(area.w) * bpp);
    else ScaleRow(rgb + row * width, width, dst, area.w, s->format);
    previousRow = row;
    previous = dst;
    // Consecutive window rows make one band to send.
    if (!bands.empty() && bands.back().y + bands.back().h == area.y + y) ++bands.back().h;
    else bands.push_back(SDL_Rect{area.x, area.y + y, area.w, 1});
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (all || bands.empty()) SDL_UpdateWindowSurface(window);
  else SDL_UpdateWindowSurfaceRects(window, bands.data(), static_cast<int>(bands.size()));
}

}  // namespace mach::window

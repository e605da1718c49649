// The picture through an SDL renderer synchronised with the display's refresh: a texture of the
// native picture, scaled with nearest-neighbour sampling into the 4:3 area.
#include <cstring>
#include <initializer_list>

#include "window_output.h"

namespace mach::window {

namespace {
// The renderer, its texture and the texture's size are shared state: OpenRenderer sets the
// renderer, RendererShow draws with it unchecked, so only after a successful open, and
// CloseRenderer empties everything. The texture is made at the first picture and again whenever
// the picture's size changes.
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int textureW = 0, textureH = 0;

// An OpenGL renderer whose OpenGL is drawn by the processor (Mesa's llvmpipe, softpipe, swrast).
bool SoftwareOpenGl(const SDL_RendererInfo& info) {
  // The six-letter prefix also takes in SDL's "opengles2" renderer.
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned GlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(GlRenderer));
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(name, soft)) return true;
  return false;
}
}  // namespace

bool OpenRenderer(SDL_Window* win, bool evenSoftware) {
  // SDL reads this hint when a texture is created, so it must come before RendererShow makes one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer && evenSoftware) renderer = SDL_CreateRenderer(win, -1, 0);
  if (!renderer) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // SDL's own software renderer lacks the accelerated flag; OpenGL over llvmpipe can carry it,
  // hence the second test.
  const bool software = !(info.flags & SDL_RENDERER_ACCELERATED) || SoftwareOpenGl(info);
  if (software && !evenSoftware) {
    CloseRenderer();
    return false;
  }
  return true;
}

void CloseRenderer() {
  // Destroying a renderer frees its textures, so the texture goes first.
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  texture = nullptr;
  renderer = nullptr;
  textureW = textureH = 0;
}

void RendererShow(const uint32_t* rgb, int width, int height) {
  if (!texture || width != textureW || height != textureH) {
    if (texture) SDL_DestroyTexture(texture);
    // If creation fails, the frame is only black and the next call tries again.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureW = width;
    textureH = height;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (texture) {
    // The pitch is in bytes: 640 pixels make 2560.
    SDL_UpdateTexture(texture, nullptr, rgb, width * static_cast<int>(sizeof(uint32_t)));
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    const SDL_Rect area = Area(outW, outH);
    SDL_RenderCopy(renderer, texture, nullptr, &area);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace mach::window

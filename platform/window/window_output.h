// The ways the window puts the picture on the host's display (window_renderer.cpp, window_x11.cpp,
// window_surface.cpp), used by window_screen.cpp only.
//
// Where the host draws with a graphics processor, a renderer synchronised with the display's
// refresh (no tearing). Where its OpenGL is a software rasterizer (a virtual display, a machine
// without a graphics driver), each full redraw costs milliseconds of processor time: the picture is
// then written into a pixel buffer that keeps it (the X server's shared memory, else the window's own
// surface), our scaling writing only what changed (window_scale.cpp).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace mach::window {

// The 4:3 area of a WxH output, centred: where the picture goes, black around it (host_scaling.cpp:
// stretched, or in whole multiples of the mode's width).
SDL_Rect Area(int w, int h);

// --- window_renderer.cpp
// False when the host has no renderer, or (unless `evenSoftware`) only a software rasterizer.
bool OpenRenderer(SDL_Window* win, bool evenSoftware);
void CloseRenderer();
// Shows a native picture of width x height 0xRRGGBB pixels, scaled with sharp pixels into the area.
void RendererShow(const uint32_t* rgb, int width, int height);

// --- window_scale.cpp
// A pixel buffer that keeps what it shows: `format` its pixels, `nativeFormat` when they are
// 32-bit 0x??RRGGBB like the native picture.
struct Canvas {
  uint8_t* pixels;
  int pitch, w, h;
  const SDL_PixelFormat* format;
  bool nativeFormat;
};
// Forgets the last picture written (a new buffer: the next one is written whole).
void ResetScaling();
// Writes into the canvas's 4:3 area what differs from the last picture written: everything when `all`
// (or the canvas or the picture changed size), else the columns that changed in the rows marked in
// `rows` (one flag a native row). `rects` gets the parts of the canvas written; `whole` says the whole
// canvas was (black around the area included). False when nothing was written.
bool ScaleChanges(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows, const Canvas& c,
                  std::vector<SDL_Rect>& rects, bool& whole);

// --- window_x11.cpp
// False when the window is not on an X server, or one whose shared memory or visual we cannot write.
bool OpenX11(SDL_Window* win);
void CloseX11();
// The same as SurfaceShow, sent without waiting for the server to take it.
void X11Show(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows);

// --- window_surface.cpp
bool OpenSurface(SDL_Window* win);
void CloseSurface();
// The same; `all` redraws everything, else only the rows marked in `rows` (one flag a native row)
// that differ from the last picture shown.
void SurfaceShow(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows);

}  // namespace mach::window

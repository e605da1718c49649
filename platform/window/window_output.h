// The two ways the window puts the picture on the host's display (window_renderer.cpp,
// window_surface.cpp), used by window_screen.cpp only.
//
// Where the host draws with a graphics processor, a renderer synchronised with the display's
// refresh (no tearing). Where its OpenGL is a software rasterizer (a virtual display, a machine
// without a graphics driver), each full redraw costs milliseconds of processor time: the window's
// own pixel surface is used instead, our scaling writes only the rows that changed.
#pragma once
#include <SDL.h>

#include <cstdint>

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

// --- window_surface.cpp
bool OpenSurface(SDL_Window* win);
void CloseSurface();
// The same; `all` redraws everything, else only the rows marked in `rows` (one flag a native row)
// that differ from the last picture shown.
void SurfaceShow(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows);

}  // namespace mach::window

// The drawing state of the graphics and the pixel routines that the BGI operations share.
//
// The drawing state (colour, fill, line and text style, current position, last result) lives in the
// memory of the program, not in the shared machine: a child program started through Exec draws with
// its own state and leaves its parent's as it was. The pixels themselves are the shared video memory
// (mach::M().display.vram, one byte a pixel, rows mach::MaxWidth apart).
#pragma once
#include <cstdint>

#include "graph.h"
#include "machine.h"

namespace gfx {

struct DrawState {
  int16_t driver = 0;           // driver of the last successful InitGraph (0: none yet)
  int16_t result = grOk;        // what GraphResult reports next
  uint16_t colour = 15;
  uint16_t fillPattern = SolidFill, fillColour = 15;
  uint16_t linePattern = 0xFFFF, thickness = NormWidth;  // bit 15 is a line's first pixel
  uint16_t textDirection = HorizDir, textSize = 1;
  int cpX = 0, cpY = 0;         // current position (MoveTo, LineTo)
};

// One per program: the machine library is linked into each program of the package.
inline DrawState state;

// Back to the state InitGraph and SetGraphMode start from (colours at the mode's maximum).
void ResetDrawState();

inline mach::Display& Screen() { return mach::M().display; }
inline bool GraphicsOpen() { return mach::M().display.graphics; }
inline int Width() { return mach::M().display.width; }
inline int Height() { return mach::M().display.height; }
// A colour as a pixel value of the open mode.
inline uint8_t Ink(uint16_t colour) {
  return static_cast<uint8_t>(colour & (mach::M().display.colours - 1));
}
inline uint8_t* Row(int y) { return mach::M().display.vram + y * mach::MaxWidth; }
inline bool OnScreen(int x, int y) { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
inline void Plot(int x, int y, uint8_t pixel) {
  if (OnScreen(x, y)) Row(y)[x] = pixel;
}
// Coordinates beyond 16 bits are brought back into that range, so that no arithmetic overflows.
inline int Clamp16(int v) { return v < -32768 ? -32768 : v > 32767 ? 32767 : v; }

// --- graph_lines.cpp
// A line in the current colour, line style and thickness (Bresenham, both ends included).
void StyledLine(int x1, int y1, int x2, int y2);
// A solid line in the current colour and thickness (the radii of a pie slice).
void SolidLine(int x1, int y1, int x2, int y2);
// One pixel of a line or an arc in the given thickness: a thick line is three pixels wide across its
// main direction (xMajor: the line runs mostly along x, so it widens along y).
void PlotWide(int x, int y, uint8_t pixel, bool xMajor);

// --- graph_fill.cpp
// The fill pixel at (x, y): the fill colour where the 8 x 8 pattern, aligned to the screen, has a
// set bit, colour 0 elsewhere.
uint8_t FillPixel(int x, int y);
// Fills x1..x2 (x1 <= x2) of row y with the fill style, clipped to the screen.
void FillSpan(int y, int x1, int x2);
extern const uint8_t FillPatterns[12][8];

}  // namespace gfx

// Filled areas: the fill patterns, Bar and Bar3D.
#include <algorithm>
#include <cstring>

#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

// The twelve predefined 8 x 8 patterns, one byte a row from the top, the leftmost pixel in the high
// bit, laid on the screen from its origin (a pattern row is screen row & 7). These are the PC's own
// bits: the tone experiment shows them side by side as grey tones and the pupil compares those tones
// with a colour, so a pattern's density is part of what it teaches.
const uint8_t gfx::FillPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EmptyFill
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SolidFill
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LineFill: thick horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LtSlashFill: thin /
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SlashFill: thick /
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BkSlashFill: thick backslash
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // LtBkSlashFill: backslash, light
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HatchFill: square grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHatchFill: diagonal grid
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // InterleaveFill
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WideDotFill
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CloseDotFill
};

uint8_t gfx::FillPixel(int x, int y) {
  return (FillPatterns[state.fillPattern][y & 7] & (0x80 >> (x & 7))) ? Ink(state.fillColour) : 0;
}

void gfx::FillSpan(int y, int x1, int x2) {
  if (y < 0 || y >= Height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, Width() - 1);
  if (x1 > x2) return;
  uint8_t* row = Row(y);
  const uint8_t bits = FillPatterns[state.fillPattern][y & 7];
  if (bits == 0x00 || bits == 0xFF) {
    std::memset(row + x1, bits ? Ink(state.fillColour) : 0, static_cast<size_t>(x2 - x1 + 1));
    return;
  }
  uint8_t pixels[8];
  for (int k = 0; k < 8; ++k) pixels[k] = (bits & (0x80 >> k)) ? Ink(state.fillColour) : 0;
  for (int x = x1; x <= x2; ++x) row[x] = pixels[x & 7];
}

namespace {
void FillRect(int l, int t, int r, int b) {
  t = std::max(t, 0);
  b = std::min(b, Height() - 1);
  for (int y = t; y <= b; ++y) FillSpan(y, l, r);
}
}  // namespace

// Filled with the fill style, no outline; the corners may come in any order.
void Bar(int x1, int y1, int x2, int y2) {
  if (!GraphicsOpen()) return;
  FillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  mach::DisplayTouched();
}

// The front face filled with the fill style and outlined in the current colour and line style; the
// right side face (depth > 0) and the top face (top) go up and to the right by depth pixels. Without
// the top, a bar is meant to have another stacked on it: the side face is left open at its top.
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  if (!GraphicsOpen()) return;
  const int l = Clamp16(std::min(x1, x2)), r = Clamp16(std::max(x1, x2));
  const int t = Clamp16(std::min(y1, y2)), b = Clamp16(std::max(y1, y2));
  const int d = std::clamp(depth, 0, 32767);
  FillRect(l, t, r, b);
  StyledLine(l, t, r, t);
  StyledLine(r, t, r, b);
  StyledLine(r, b, l, b);
  StyledLine(l, b, l, t);
  if (top) {
    StyledLine(l, t, l + d, t - d);
    StyledLine(l + d, t - d, r + d, t - d);
  }
  if (d > 0) {
    if (top) StyledLine(r, t, r + d, t - d);  // the edge the side face shares with the top
    StyledLine(r + d, t - d, r + d, b - d);
    StyledLine(r + d, b - d, r, b);
  }
  mach::DisplayTouched();
}

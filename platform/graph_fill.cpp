// Filled areas: the fill patterns, Bar and Bar3D.
#include <algorithm>
#include <cstring>

#include "graph_state.h"
#include "hooks.h"

using namespace gfx;

// 8 x 8 patterns, one byte a row, the leftmost pixel in the high bit. Each has its own density of
// set pixels (the tone experiment shows them side by side as grey tones): Empty 0, WideDot 4,
// LtSlash 8, Hatch 15, LtBkSlash 16, CloseDot 16, Slash 24, XHatch 28, Line 32, BkSlash 40,
// Interleave 48, Solid 64 of 64.
const uint8_t gfx::FillPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EmptyFill
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SolidFill
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LineFill: thick horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LtSlashFill: thin /
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // SlashFill: thick /
    {0xF8, 0x7C, 0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1},  // BkSlashFill: thick backslash
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // LtBkSlashFill: thin backslash
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // HatchFill: square grid
    {0xC1, 0x63, 0x36, 0x1C, 0x1C, 0x36, 0x63, 0xC1},  // XHatchFill: diagonal grid
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},  // InterleaveFill
    {0x88, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00},  // WideDotFill
    {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00},  // CloseDotFill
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
// right side face (depth > 0) and the top face (top) go up and to the right by depth pixels.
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
    StyledLine(r, t, r + d, t - d);
    StyledLine(r + d, t - d, r + d, b - d);
    StyledLine(r + d, b - d, r, b);
  }
  mach::DisplayTouched();
}

// Pixels, lines and rectangles in the current colour, line style and thickness.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

namespace {
// Bresenham from (x1, y1) to (x2, y2), both ends included. Bit 15 of the pattern decides the first
// pixel, then the pattern turns one bit a pixel along the line.
void DrawLine(int x1, int y1, int x2, int y2, uint16_t pattern) {
  x1 = Clamp16(x1), y1 = Clamp16(y1), x2 = Clamp16(x2), y2 = Clamp16(y2);
  const uint8_t ink = Ink(state.colour);
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const bool xMajor = dx >= -dy;
  if (pattern == 0xFFFF && dy == 0 && state.thickness == NormWidth) {
    // A plain horizontal line: one row.
    const int left = std::max(0, std::min(x1, x2)), right = std::min(Width() - 1, std::max(x1, x2));
    if (y1 >= 0 && y1 < Height() && left <= right)
      std::memset(Row(y1) + left, ink, static_cast<size_t>(right - left + 1));
    return;
  }
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy, x = x1, y = y1;
  for (unsigned i = 0;; ++i) {
    if (pattern & (0x8000u >> (i & 15))) PlotWide(x, y, ink, xMajor);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}
}  // namespace

void gfx::PlotWide(int x, int y, uint8_t pixel, bool xMajor) {
  if (state.thickness != ThickWidth) {
    Plot(x, y, pixel);
  } else if (xMajor) {
    Plot(x, y - 1, pixel);
    Plot(x, y, pixel);
    Plot(x, y + 1, pixel);
  } else {
    Plot(x - 1, y, pixel);
    Plot(x, y, pixel);
    Plot(x + 1, y, pixel);
  }
}

void gfx::StyledLine(int x1, int y1, int x2, int y2) { DrawLine(x1, y1, x2, y2, state.linePattern); }
void gfx::SolidLine(int x1, int y1, int x2, int y2) { DrawLine(x1, y1, x2, y2, 0xFFFF); }

void PutPixel(int x, int y, uint16_t colour) {
  if (!GraphicsOpen()) return;
  Plot(x, y, Ink(colour));
  mach::DisplayTouched();
}

uint16_t GetPixel(int x, int y) { return GraphicsOpen() && OnScreen(x, y) ? Row(y)[x] : 0; }

void Line(int x1, int y1, int x2, int y2) {
  if (!GraphicsOpen()) return;
  StyledLine(x1, y1, x2, y2);
  mach::DisplayTouched();
}

void MoveTo(int x, int y) {
  state.cpX = x;
  state.cpY = y;
}

void LineTo(int x, int y) {
  Line(state.cpX, state.cpY, x, y);
  MoveTo(x, y);
}

// The four sides one after the other, clockwise from the top left corner, each starting its own
// line pattern.
void Rectangle(int x1, int y1, int x2, int y2) {
  if (!GraphicsOpen()) return;
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  StyledLine(l, t, r, t);
  StyledLine(r, t, r, b);
  StyledLine(r, b, l, b);
  StyledLine(l, b, l, t);
  mach::DisplayTouched();
}

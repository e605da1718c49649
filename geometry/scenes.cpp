// Where APIVOL's scenes stand on the screen.
#include "scenes.h"

#include "kit_math.h"

namespace {

int Scaled(double design, double scale) { return static_cast<int>(Round(design * scale)); }

}  // namespace

BoxShape BoxShapeAt(int x, int y, int size, const ScreenMode& m) {
  if (m.cga) y -= 4;
  const int bottom = y + static_cast<int>(Round(size * m.aspect));
  return {{x, y, x + size, bottom}, static_cast<int>(Round(size / 3.0))};
}

BenchLayout BenchOn(const ScreenMode& m) {
  const double ys = DesignYScale(m);
  BenchLayout b{};
  b.pitch = static_cast<int>(Trunc(m.maxX / 4.0));
  b.size = static_cast<int>(Trunc(b.pitch * 0.6)) + (m.cga ? 10 : 0);
  b.boxY = Scaled(60, ys);
  b.sheetTop = Scaled(69, ys);
  b.sheetBottom = Scaled(90, ys);
  b.slabBottom = Scaled(93, ys);
  b.markY = Scaled(75, ys);
  return b;
}

BoxShape BenchBox(const BenchLayout& b, int j, const ScreenMode& m) {
  return BoxShapeAt(BenchBoxX(b, j), b.boxY, b.size, m);
}

ScreenRect BenchSheet(const BenchLayout& b, int j) {
  const int left = j * b.pitch;
  return {left + 2, b.sheetTop, left + b.size + 31, b.sheetBottom};
}

ToneChart ToneChartOn(const ScreenMode& m) {
  const double xs = DesignXScale(m), ys = DesignYScale(m);
  const int w = static_cast<int>(Trunc(48 * xs));
  return {Scaled(120, xs), Scaled(100, ys), w, static_cast<int>(Trunc(w * m.aspect))};
}

ScreenRect ToneSquare(const ToneChart& c, int index) {
  const int x = c.x0 + c.w * (index % 4), y = c.y0 + c.h * (index / 4);
  return {x, y, x + c.w, y + c.h};
}

ScreenRect ToneChartFrame(const ToneChart& c) { return {c.x0 - 2, c.y0 - 2, c.x0 + 4 * c.w + 2, c.y0 + 4 * c.h + 2}; }

HitBox FlowerHitBox(long fx, long fy) { return {fx - 2, fx + 9, fy - 5, fy + 10}; }

HitBox HiveHitBox(double xScale, double yScale) {
  return {Round(78 * xScale), Round(96 * xScale), Round(170 * yScale), Round(200 * yScale)};
}

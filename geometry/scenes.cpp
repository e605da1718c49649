// Where APIVOL's scenes stand on the screen.
#include "scenes.h"

#include "kit_math.h"

namespace {

// Derives the pixel rectangles and press zones of the scenes from a display's size and aspect
// ratio. BenchOn, ToneChartOn and TrainingSceneOn each work out a layout, which the functions for
// single boxes, sheets, squares and baits then take, so a layout must be used with the mode it was
// made for. Lengths in design units go through this rounding, while the bench pitch and the tone
// squares are truncated.
int Scaled(double design, double scale) { return static_cast<int>(Round(design * scale)); }

}  // namespace

// The aspect ratio shortens the height so that the front looks square: side 95 on the EGA gives 74
// rows. The CGA shift comes first, so top and bottom move together.
BoxShape BoxShapeAt(int x, int y, int size, const ScreenMode& m) {
  if (m.cga) y -= 4;
  const int bottom = y + static_cast<int>(Round(size * m.aspect));
  return {{x, y, x + size, bottom}, static_cast<int>(Round(size / 3.0))};
}

BenchLayout BenchOn(const ScreenMode& m) {
  const double ys = DesignYScale(m);
  BenchLayout b{};
  // Truncation keeps four pitches within the screen: 639 / 4 gives 159 on the EGA, and a box side
  // of 95.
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

// Squares count row by row: index 10 is column 2, row 2. Neighbours share their edge pixels, as x
// + w is also the next square's left.
ScreenRect ToneSquare(const ToneChart& c, int index) {
  const int x = c.x0 + c.w * (index % 4), y = c.y0 + c.h * (index / 4);
  return {x, y, x + c.w, y + c.h};
}

ScreenRect ToneChartFrame(const ToneChart& c) { return {c.x0 - 2, c.y0 - 2, c.x0 + 4 * c.w + 2, c.y0 + 4 * c.h + 2}; }

TrainingScene TrainingSceneOn(const ScreenMode& m) {
  const double xs = DesignXScale(m), ys = DesignYScale(m);
  const int cx = Scaled(355, xs), cy = Scaled(185, ys), size = Scaled(125, xs);
  // On the EGA the side is 125 and half is 63, so a centre of (354, 184) puts the corner at (291,
  // 121).
  const int half = static_cast<int>(Round(size / 2.0));
  return {cx, cy, size, cx - half, cy - half};
}

BoxShape TrainingBox(const TrainingScene& t, const ScreenMode& m) { return BoxShapeAt(t.x, t.y, t.size, m); }

// Offsets from the centre scale with the display, but the baits' own margins, such as the glyph's
// 7, are fixed pixels.
ScreenRect BaitRect(const TrainingScene& t, const ScreenMode& m, TrainingBait bait, bool inBox) {
  const double xs = DesignXScale(m), ys = DesignYScale(m);
  auto sx = [&](double v) { return Scaled(v, xs); };
  auto sy = [&](double v) { return Scaled(v, ys); };
  const int cx = t.cx, cy = t.cy;
  switch (bait) {
    case BaitRose: {  // the 8 x 8 rose glyph
      const int x = inBox ? cx - sx(46) : cx - sx(108), y = inBox ? cy - sy(35) : cy + sy(72);
      return {x, y, x + 7, y + 7};
    }
    case BaitHoney: {  // a pot: an ellipse of radii 6, 2 over one of 4, 1 three design rows lower
      const int x = inBox ? cx + sx(17) : cx - sx(18), top = inBox ? cy - sy(19) : cy + sy(87);
      const int bottom = inBox ? cy - sy(16) : cy + sy(90);
      return {x - 6, top - 2, x + 6, bottom + 1};
    }
    case BaitSugar: {  // a lump in perspective, 3 pixels deep
      const int x1 = inBox ? cx + sx(23) : cx + sx(30), y1 = inBox ? cy + sy(12) : cy + sy(60);
      const int x2 = inBox ? cx + sx(31) : cx + sx(38), y2 = inBox ? cy + sy(18) : cy + sy(66);
      return {x1, y1 - 3, x2 + 3, y2};
    }
  }
  // Reached only by a value outside the enum; the result covers the single pixel (0, 0).
  return {};
}

// Takes excludes the bounds, so a flower accepts columns fx - 1 to fx + 8 and rows fy - 4 to fy +
// 9.
HitBox FlowerHitBox(long fx, long fy) { return {fx - 2, fx + 9, fy - 5, fy + 10}; }

// At scale 1 the hive accepts columns 79 to 95 and rows 171 to 199.
HitBox HiveHitBox(double xScale, double yScale) {
  return {Round(78 * xScale), Round(96 * xScale), Round(170 * yScale), Round(200 * yScale)};
}

// Circles, ellipses and pie slices: radii after the aspect ratio, arcs by their angles, thickness,
// the filled sector.
#include <cmath>
#include <functional>

#include "graphics_fixture.h"

namespace graphtest {
namespace {

// Half extents of what is drawn around (cx, cy) along its row and its column.
void Extents(int cx, int cy, int& rx, int& ry) {
  // Each hit overwrites the last one, so the farthest pixel within 199 of the centre decides and
  // gaps nearer in do not matter; a blank row or column leaves 0. With cy = 100 the scan passes
  // the top of the screen and counts on GetPixel reading 0 there.
  rx = ry = 0;
  for (int d = 0; d < 200; ++d) {
    if (GetPixel(cx + d, cy) || GetPixel(cx - d, cy)) rx = d;
    if (GetPixel(cx, cy + d) || GetPixel(cx, cy - d)) ry = d;
  }
}

TEST(GraphEllipse, CircleIsRoundOnAFourToThreeMonitorInEveryMode) {
  for (const ModeCase& m : AllModes) {
    SCOPED_TRACE(m.name);
    Open(m);
    const int cx = 200, cy = 100;
    Circle(cx, cy, 80);
    int rx, ry;
    Extents(cx, cy, rx, ry);
    uint16_t xasp, yasp;
    GetAspectRatio(xasp, yasp);
    EXPECT_EQ(rx, 80);
    // The radius given to Circle is the horizontal one, and the vertical one is scaled by the
    // aspect ratio and rounded: 80 x 7750 / 10000 = 62 rows on the EGA, 80 on the VGA.
    EXPECT_EQ(ry, static_cast<int>(std::lround(80.0 * xasp / yasp)));
    // Shown on a 4:3 monitor the screen is 4 wide and 3 high whatever its pixels.
    const double shownWidth = (2 * rx + 1) * 4.0 / (GetMaxX() + 1);
    // A radius r covers 2r + 1 pixels, the centre included. On the EGA that is 161 x 4 / 640 =
    // 1.006 wide and 125 x 3 / 350 = 1.071 high, a ratio of 1.065, which needs the wider
    // tolerance.
    const double shownHeight = (2 * ry + 1) * 3.0 / (GetMaxY() + 1);
    // The EGA driver's ratio (7750) makes its circles a little taller than wide on an exact 4:3.
    const double tolerance = m.driver == EGA ? 0.07 : 0.02;
    EXPECT_NEAR(shownHeight / shownWidth, 1.0, tolerance);
    CloseGraph();
  }
}

TEST(GraphEllipse, SmallCircleAndPieSliceOnSquarePixels) {
  // In this mode the aspect ratio is 1, so the expected pictures are as high as they are wide.
  Open(mach::Adapter::VGA, VGA, VGAHi);
  Circle(4, 4, 4);
  EXPECT_EQ(Area(0, 0, 10, 9),
            "...###....\n"
            ".##...##..\n"
            ".#.....#..\n"
            "#.......#.\n"
            "#.......#.\n"
            "#.......#.\n"
            ".#.....#..\n"
            ".##...##..\n"
            "...###....\n");
  ClearDevice();
  SetFillStyle(SolidFill, 2);
  // The sector from 0 to 90 degrees lies right of and above the centre (5, 5). Its arc and both
  // radii are in the drawing colour, shown as '#', and the fill stays inside them.
  PieSlice(5, 5, 0, 90, 5);
  EXPECT_EQ(Area(0, 0, 12, 8),
            ".....###....\n"
            ".....#22#...\n"
            ".....#222#..\n"
            ".....#2222#.\n"
            ".....#2222#.\n"
            ".....######.\n"
            "............\n"
            "............\n");
  CloseGraph();
}

// Angles are in degrees. The points are stored by coordinate, so mustX {20, 0} with mustY {0, 10}
// means (20, 0) and (0, 10), relative to the centre.
struct ArcCase {
  const char* name;
  int start, end;
  std::function<bool(int dx, int dy)> allowed;  // dy upwards
  int mustX[2], mustY[2];                       // two points that the arc passes
};

TEST(GraphEllipse, ArcsGoCounterClockwiseFromThreeOClock) {
  Open(mach::Adapter::VGA, VGA, VGAHi);
  const int cx = 50, cy = 50, rx = 20, ry = 10;
  Ellipse(cx, cy, 0, 360, rx, ry);
  // The pixel count of the closed ellipse, kept for the near-full and more-than-full arcs at the
  // end of the test.
  const int whole = CountColour(15);
  // A start above the end runs on through 0 degrees, as from 270 to 90. Equal angles give one
  // pixel: at 45 degrees, 20 x 0.707 is 14 across and 10 x 0.707 is 7 up.
  const ArcCase cases[] = {
      {"upper right", 0, 90, [](int dx, int dy) { return dx >= 0 && dy >= 0; }, {20, 0}, {0, 10}},
      {"upper left", 90, 180, [](int dx, int dy) { return dx <= 0 && dy >= 0; }, {0, -20}, {10, 0}},
      {"lower left", 180, 270, [](int dx, int dy) { return dx <= 0 && dy <= 0; }, {-20, 0}, {0, -10}},
      {"lower right", 270, 360, [](int dx, int dy) { return dx >= 0 && dy <= 0; }, {0, 20}, {-10, 0}},
      {"through 3 o'clock", 270, 90, [](int dx, int) { return dx >= 0; }, {0, 0}, {10, -10}},
      {"a single angle", 45, 45, [](int dx, int dy) { return dx == 14 && dy == 7; }, {14, 14}, {7, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDevice();
    Ellipse(cx, cy, c.start, c.end, rx, ry);
    int count = 0;
    // The loop covers just the ellipse's bounding box; comparing its count with that of the whole
    // screen then shows that nothing was drawn outside the box.
    for (int y = cy - ry; y <= cy + ry; ++y)
      for (int x = cx - rx; x <= cx + rx; ++x)
        if (GetPixel(x, y)) {
          ++count;
          EXPECT_TRUE(c.allowed(x - cx, cy - y)) << x - cx << ", " << cy - y;
        }
    EXPECT_EQ(count, CountColour(15));
    EXPECT_GT(count, 0);
    // Screen rows count downwards while the cases count dy upwards, hence the subtraction.
    for (int k = 0; k < 2; ++k) EXPECT_NE(GetPixel(cx + c.mustX[k], cy - c.mustY[k]), 0) << k;
  }
  ClearDevice();
  Ellipse(cx, cy, 0, 359, rx, ry);
  EXPECT_EQ(CountColour(15), whole) << "0 to 359 degrees leaves no pixel out";
  ClearDevice();
  // A span of more than a full turn draws the closed ellipse once, wherever it starts.
  Ellipse(cx, cy, 90, 90 + 720, rx, ry);
  EXPECT_EQ(CountColour(15), whole);
  CloseGraph();
}

TEST(GraphEllipse, ArcsTakeTheThicknessButNotTheLineStyle) {
  Open(mach::Adapter::VGA, VGA, VGAHi);
  Circle(50, 50, 10);
  // The thin solid circle is the reference that the dotted one must match pixel for pixel.
  const std::string solid = Area(30, 30, 41, 41);
  ClearDevice();
  SetLineStyle(DottedLn, 0, NormWidth);
  Circle(50, 50, 10);
  EXPECT_EQ(Area(30, 30, 41, 41), solid);
  ClearDevice();
  SetLineStyle(SolidLn, 0, ThickWidth);
  Circle(50, 50, 10);
  // The thin circle crosses this row at x = 60. The strip covers x = 58 to 62, so the thick arc
  // takes 59 to 61, one pixel to either side; the column below checks the same at the top, around
  // y = 40.
  EXPECT_EQ(Area(58, 50, 5, 1), ".###.\n");
  std::string column;
  for (int y = 38; y <= 42; ++y) column += GetPixel(50, y) ? '#' : '.';
  EXPECT_EQ(column, ".###.");
  CloseGraph();
}

TEST(GraphEllipse, DegenerateEllipsesAreLines) {
  Open(mach::Adapter::VGA, VGA, VGAHi);
  // With one radius 0 the ellipse collapses to a line through its centre: 5 - 3 to 5 + 3 across,
  // then 6 - 2 to 6 + 2 down. With both 0 a single point is left.
  Ellipse(5, 2, 0, 360, 3, 0);
  Ellipse(5, 6, 0, 360, 0, 2);
  Ellipse(1, 6, 0, 360, 0, 0);
  EXPECT_EQ(Area(0, 0, 10, 9),
            "..........\n"
            "..........\n"
            "..#######.\n"
            "..........\n"
            ".....#....\n"
            ".....#....\n"
            ".#...#....\n"
            ".....#....\n"
            ".....#....\n");
  CloseGraph();
}

TEST(GraphEllipse, PieSliceFillsItsSectorOnly) {
  OpenEga();
  SetColor(14);
  SetFillStyle(SolidFill, 4);
  PieSlice(100, 100, 90, 180, 30);
  // One point inside the upper left sector, then its mirror images to the right and below, which
  // must stay empty.
  EXPECT_EQ(GetPixel(90, 95), 4);
  EXPECT_EQ(GetPixel(110, 95), 0);
  EXPECT_EQ(GetPixel(90, 105), 0);
  EXPECT_EQ(GetPixel(100, 100 - 23), 14) << "the arc's top, 30 x 0.775 up";
  EXPECT_EQ(GetPixel(70, 100), 14) << "the radius to 180 degrees";
  // The comparison is strict because column 100 and row 100 hold the two radii, in colour 14.
  for (int y = 60; y <= 140; ++y)
    for (int x = 60; x <= 140; ++x)
      if (GetPixel(x, y) == 4) { ASSERT_TRUE(x < 100 && y < 100) << x << ", " << y; }

  // A whole pie is a filled ellipse with its radius drawn at 0 degrees; the fill keeps its pattern.
  ClearDevice();
  SetFillStyle(LtSlashFill, 4);
  PieSlice(100, 100, 0, 360, 30);
  // Moving 8 pixels both ways lands on the same place in the 8 x 8 pattern. Here both sums, 199
  // and 183, leave 7 modulo 8, so both pixels belong to a slash.
  EXPECT_EQ(GetPixel(99, 100), GetPixel(99 - 8, 100 - 8));
  // 115 + 100 also leaves 7 modulo 8, so the pattern alone would give 4 here; 14 shows that the
  // radius lies over the fill.
  EXPECT_EQ(GetPixel(115, 100), 14);
  int filled = 0;
  for (int y = 70; y <= 130; ++y)
    for (int x = 60; x <= 140; ++x) {
      const int p = GetPixel(x, y);
      filled += p == 4;
      if (p == 4) { ASSERT_EQ((x + y) % 8, 7) << "the thin slash pattern, aligned to the screen"; }
    }
  EXPECT_GT(filled, 200);  // an eighth of about 2170 pixels
  CloseGraph();
}

}  // namespace
}  // namespace graphtest

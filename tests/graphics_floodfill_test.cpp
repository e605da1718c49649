// FloodFill: bounded by the border colour, across pictures that already hold the fill, in patterns.
#include <chrono>

#include "graphics_fixture.h"

namespace graphtest {
namespace {

using GraphFlood = Graphics;

TEST_F(GraphFlood, FillsTheRingBetweenTwoCirclesOnly) {
  SetColor(14);
  Circle(100, 100, 40);
  Circle(100, 100, 20);
  const int ring = CountColour(14);
  SetFillStyle(SolidFill, 4);
  FloodFill(100 + 30, 100, 14);
  EXPECT_EQ(CountColour(14), ring) << "the circles are intact";
  EXPECT_EQ(GetPixel(100, 100), 0) << "inside the inner circle";
  EXPECT_EQ(GetPixel(100, 100 - 12), 0);
  EXPECT_EQ(GetPixel(100 + 50, 100), 0) << "outside the outer circle";
  EXPECT_EQ(GetPixel(0, 0), 0);
  EXPECT_EQ(GetPixel(100 - 30, 100), 4) << "the ring all round";
  EXPECT_EQ(GetPixel(100, 100 + 23), 4);
  EXPECT_EQ(GetPixel(100 + 21, 100 - 18), 4);
  // Every pixel of the ring is filled: nothing but the two circles and the fill lies within the
  // outer circle's bounding box minus the inner disc.
  int filled = 0;
  for (int y = 60; y <= 140; ++y)
    for (int x = 60; x <= 140; ++x) filled += GetPixel(x, y) == 4;
  EXPECT_EQ(filled, CountColour(4));
  EXPECT_GT(filled, 2500);  // pi x (40 x 31 - 20 x 16) is about 2890
}

TEST_F(GraphFlood, StopsAtTheBorderColourOnly) {
  SetColor(1);
  Rectangle(0, 0, 9, 6);
  SetColor(3);
  Line(4, 1, 4, 5);  // another colour is no border
  SetColor(2);
  Rectangle(2, 2, 7, 4);
  SetFillStyle(SolidFill, 5);
  FloodFill(1, 1, 1);
  EXPECT_EQ(Area(0, 0, 11, 8),
            "1111111111.\n"
            "1555555551.\n"
            "1555555551.\n"
            "1555555551.\n"
            "1555555551.\n"
            "1555555551.\n"
            "1111111111.\n"
            "...........\n");
}

TEST_F(GraphFlood, RegionAlreadyInTheFillColourTerminates) {
  SetColor(15);
  Rectangle(10, 10, 50, 30);
  SetFillStyle(SolidFill, 7);
  FloodFill(20, 20, 15);
  const std::string once = Area(10, 10, 41, 21);
  FloodFill(20, 20, 15);
  EXPECT_EQ(Area(10, 10, 41, 21), once);
  // The fill colour is the border colour: the whole region turns into border, and the fill ends.
  SetFillStyle(SolidFill, 15);
  FloodFill(20, 20, 15);
  EXPECT_EQ(GetPixel(30, 20), 15);
  EXPECT_EQ(GetPixel(60, 20), 0);
  FloodFill(20, 20, 15);  // the seed is on the border now: nothing to do
  EXPECT_EQ(GetPixel(60, 20), 0);
}

TEST_F(GraphFlood, PatternFillIsAlignedAndRepeatsSafely) {
  SetColor(15);
  Rectangle(0, 0, 17, 9);
  // The pattern's set pixels are in the border colour: the next fill sees a maze of borders.
  SetFillStyle(XHatchFill, 15);
  FloodFill(5, 5, 15);
  SetFillStyle(XHatchFill, 15);
  Bar(24, 0, 41, 9);
  EXPECT_EQ(Area(1, 1, 16, 8), Area(25, 1, 16, 8)) << "the same pixels as a bar";
  SetFillStyle(HatchFill, 6);
  FloodFill(3, 1, 15);
  FloodFill(3, 1, 2);
  EXPECT_EQ(GetPixel(100, 96), 6) << "with no border the whole screen is one region";
  EXPECT_EQ(GetPixel(632, 349), 6);
}

TEST(GraphFloodLarge, AMazeOfTheWholeScreenNeedsNoDeepRecursion) {
  Open(mach::Adapter::VGA, VGA, VGAHi);
  // A comb of thin walls with openings at alternate ends: one region snaking over the whole screen.
  SetColor(1);
  for (int x = 2; x < 638; x += 2) Line(x, (x / 2) % 2 ? 0 : 1, x, (x / 2) % 2 ? 478 : 479);
  SetFillStyle(InterleaveFill, 3);
  const auto start = std::chrono::steady_clock::now();
  FloodFill(1, 240, 1);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(GetPixel(637, 240), 3);
  EXPECT_EQ(GetPixel(639, 1), 3);
  EXPECT_LT(ms, 500.0);
  CloseGraph();
}

}  // namespace
}  // namespace graphtest

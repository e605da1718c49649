// Lines and rectangles: Bresenham with both ends, the line styles, thick lines, the current position.
#include "graphics_fixture.h"

namespace graphtest {
namespace {

using GraphLines = Graphics;

// The ends may come in any order, and both belong to the line.
struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  const char* picture;  // the 8 x 5 area at 0, 0
};

TEST_F(GraphLines, BresenhamWithBothEnds) {
  // In the shallow case y rises by 2 over 7 steps and is rounded to the nearest row: 1.57 at x = 2
  // gives row 2 and 2.71 at x = 6 gives row 3. In the steep case the halves, such as x = 4.5 in
  // row 1, go on in the direction of travel, to 4.
  const LineCase cases[] = {
      {"horizontal", 1, 2, 6, 2,
       "........\n"
       "........\n"
       ".######.\n"
       "........\n"
       "........\n"},
      {"vertical, drawn upwards", 3, 4, 3, 1,
       "........\n"
       "...#....\n"
       "...#....\n"
       "...#....\n"
       "...#....\n"},
      {"diagonal", 0, 0, 4, 4,
       "#.......\n"
       ".#......\n"
       "..#.....\n"
       "...#....\n"
       "....#...\n"},
      {"shallow", 0, 1, 7, 3,
       "........\n"
       "##......\n"
       "..####..\n"
       "......##\n"
       "........\n"},
      {"steep, right to left", 5, 0, 3, 4,
       ".....#..\n"
       "....#...\n"
       "....#...\n"
       "...#....\n"
       "...#....\n"},
      {"one point", 2, 2, 2, 2,
       "........\n"
       "........\n"
       "..#.....\n"
       "........\n"
       "........\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDevice();
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Area(0, 0, 8, 5), c.picture);
  }
}

struct StyleCase {
  const char* name;
  uint16_t style, pattern;
  const char* row;  // 20 pixels of a line drawn from x = 0
};

TEST_F(GraphLines, LineStylesRepeatEverySixteenPixels) {
  // The row is 20 pixels long so that the repeat after 16 shows. The user pattern 0x8001 sets its
  // first and last pixel, which gives x = 0 and 15, and then 16 from the next round. The pattern
  // argument matters for UserBitLn; the other styles pass 0.
  const StyleCase cases[] = {
      {"solid", SolidLn, 0, "####################\n"},
      {"dotted", DottedLn, 0, "##..##..##..##..##..\n"},
      {"centre", CenterLn, 0, "######...####...####\n"},
      {"dashed", DashedLn, 0, "#####...#####...####\n"},
      {"user", UserBitLn, 0x8001, "#..............##...\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDevice();
    SetLineStyle(c.style, c.pattern, NormWidth);
    Line(0, 0, 19, 0);
    EXPECT_EQ(Area(0, 0, 20, 1), c.row);
    // The pattern starts again with each line and runs along a vertical line the same way.
    Line(0, 2, 0, 21);
    std::string column;
    for (int y = 2; y < 22; ++y) column += GetPixel(0, y) ? '#' : '.';
    EXPECT_EQ(column + '\n', c.row);
  }
}

TEST_F(GraphLines, ThickLinesAreThreePixelsAcrossTheirDirection) {
  // A dot keeps its length along the line and spans three pixels across it: two columns by three
  // rows on the horizontal line, three columns by two rows on the vertical one.
  SetLineStyle(DottedLn, 0, ThickWidth);
  Line(1, 2, 12, 2);
  Line(15, 1, 15, 6);
  SetLineStyle(SolidLn, 0, ThickWidth);
  // This line is wider than it is high, so each of its points gets one pixel above and one below;
  // at x = 1 that is rows 5 to 7 around y = 6.
  Line(1, 6, 5, 8);
  EXPECT_EQ(Area(0, 0, 17, 10),
            ".................\n"
            ".##..##..##...###\n"
            ".##..##..##...###\n"
            ".##..##..##......\n"
            ".................\n"
            ".#............###\n"
            ".###..........###\n"
            ".#####...........\n"
            "..####...........\n"
            "....##...........\n");
}

TEST_F(GraphLines, LineToFollowsTheCurrentPosition) {
  MoveTo(1, 1);
  LineTo(4, 1);
  LineTo(4, 3);
  Line(0, 4, 1, 4);  // Line leaves the current position alone
  // This starts at (4, 3), where the last LineTo ended, and not at the end of the Line just drawn.
  LineTo(1, 3);
  EXPECT_EQ(Area(0, 0, 6, 5),
            "......\n"
            ".####.\n"
            "....#.\n"
            ".####.\n"
            "##....\n");
}

TEST_F(GraphLines, RectangleInAnyCornerOrder) {
  SetColor(9);
  Rectangle(5, 3, 1, 1);
  // Each side starts the pattern again, clockwise from the top left corner.
  SetColor(15);
  SetLineStyle(DashedLn, 0, NormWidth);
  // The dashes are five pixels on and three off. The top runs rightwards from x = 8 and the bottom
  // leftwards from x = 17, so their gaps are mirrored. The vertical sides are five pixels high and
  // end before the first gap.
  Rectangle(8, 0, 17, 4);
  EXPECT_EQ(Area(0, 0, 19, 6),
            "........#####...##.\n"
            ".99999..#........#.\n"
            ".9...9..#........#.\n"
            ".99999..#........#.\n"
            "........##...#####.\n"
            "...................\n");
}

}  // namespace
}  // namespace graphtest

// Filled areas: the fill patterns, Bar and Bar3D.
#include <algorithm>
#include <set>

#include "graphics_fixture.h"

namespace graphtest {
namespace {

using GraphFill = Graphics;

TEST_F(GraphFill, BarFillsItsCornersWithoutOutline) {
  SetColor(2);
  SetFillStyle(SolidFill, 5);
  Bar(4, 3, 1, 1);
  EXPECT_EQ(Area(0, 0, 6, 5),
            "......\n"
            ".5555.\n"
            ".5555.\n"
            ".5555.\n"
            "......\n");
  SetFillStyle(EmptyFill, 5);
  Bar(2, 2, 3, 2);
  EXPECT_EQ(Area(0, 2, 6, 1), ".5..5.\n") << "the empty fill is the background, whatever its colour";
}

// The pixels of a 16 x 16 bar of the given pattern, taken at the top left corner of the screen.
std::string PatternPicture(uint16_t pattern, int x0, int y0) {
  ClearDevice();
  SetFillStyle(pattern, 15);
  Bar(x0, y0, x0 + 15, y0 + 15);
  return Area(x0, y0, 16, 16);
}

TEST_F(GraphFill, PatternsAreAlignedToTheScreen) {
  for (uint16_t p = EmptyFill; p <= CloseDotFill; ++p) {
    SCOPED_TRACE(p);
    const std::string atOrigin = PatternPicture(p, 0, 0);
    // Bars at other places show the same pixels where the screen shows them.
    EXPECT_EQ(PatternPicture(p, 8, 16), atOrigin);
    ClearDevice();
    SetFillStyle(p, 15);
    Bar(3, 5, 40, 40);
    EXPECT_EQ(Area(8, 8, 16, 16), atOrigin);
  }
}

TEST_F(GraphFill, EveryPatternIsDistinctAndTheToneChartShowsDistinctTones) {
  std::set<std::string> pictures;
  std::set<int> tones;
  for (uint16_t p = EmptyFill; p <= CloseDotFill; ++p) {
    const std::string picture = PatternPicture(p, 0, 0);
    pictures.insert(picture);
    // The tone chart uses the patterns SolidFill to WideDotFill.
    if (p >= SolidFill && p <= WideDotFill) tones.insert(static_cast<int>(std::count(picture.begin(), picture.end(), '#')));
  }
  EXPECT_EQ(pictures.size(), 12u);
  EXPECT_EQ(tones.size(), 10u);
  EXPECT_EQ(PatternPicture(SolidFill, 0, 0).find('.'), std::string::npos);
  EXPECT_EQ(PatternPicture(EmptyFill, 0, 0).find('#'), std::string::npos);
}

TEST_F(GraphFill, PatternHolesAreTheBackground) {
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 15, 15);
  SetFillStyle(CloseDotFill, 2);
  Bar(0, 0, 15, 15);
  EXPECT_EQ(CountColour(4), 0) << "a pattern covers what was there";
  EXPECT_EQ(Area(0, 0, 4, 2),
            "2.2.\n"
            "....\n");
}

struct Bar3DCase {
  const char* name;
  int depth;
  bool top;
  const char* picture;
};

TEST_F(GraphFill, Bar3DDrawsTheSideAndTheTopAsAsked) {
  const Bar3DCase cases[] = {
      {"side and top", 3, true,
       "............\n"
       ".....######.\n"
       "....#....##.\n"
       "...#....#.#.\n"
       "..######..#.\n"
       "..#2222#..#.\n"
       "..#2222#..#.\n"
       "..#2222#.#..\n"
       "..#2222##...\n"
       "..######....\n"
       "............\n"},
      {"side without top", 3, false,
       "............\n"
       "..........#.\n"
       ".........##.\n"
       "........#.#.\n"
       "..######..#.\n"
       "..#2222#..#.\n"
       "..#2222#..#.\n"
       "..#2222#.#..\n"
       "..#2222##...\n"
       "..######....\n"
       "............\n"},
      {"no depth", 0, true,
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "..######....\n"
       "..#2222#....\n"
       "..#2222#....\n"
       "..#2222#....\n"
       "..#2222#....\n"
       "..######....\n"
       "............\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDevice();
    SetFillStyle(SolidFill, 2);
    Bar3D(7, 9, 2, 4, c.depth, c.top);
    EXPECT_EQ(Area(0, 0, 12, 11), c.picture);
  }
}

TEST_F(GraphFill, Bar3DWithEmptyFillClearsItsFace) {
  SetFillStyle(SolidFill, 6);
  Bar(0, 0, 20, 20);
  SetColor(11);
  SetFillStyle(EmptyFill, 0);
  SetLineStyle(DottedLn, 0, NormWidth);
  Bar3D(2, 2, 7, 5, 0, true);
  EXPECT_EQ(Area(1, 1, 8, 6),
            "66666666\n"
            "6bb..bb6\n"
            "6.....b6\n"
            "6b.....6\n"
            "6bb..bb6\n"
            "66666666\n");
}

}  // namespace
}  // namespace graphtest

// Filled areas: the fill patterns, Bar and Bar3D.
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

// The PC's predefined patterns, rows from the top, the leftmost pixel in the high bit. The tone chart
// of the colour experiment is made of them: its grey tones are these densities.
constexpr uint8_t PcPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EmptyFill
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SolidFill
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LineFill
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LtSlashFill
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SlashFill
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BkSlashFill
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // LtBkSlashFill
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HatchFill
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHatchFill
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // InterleaveFill
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WideDotFill
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CloseDotFill
};

TEST_F(GraphFill, PatternsAreThoseOfThePc) {
  for (uint16_t p = EmptyFill; p <= CloseDotFill; ++p) {
    SCOPED_TRACE(p);
    std::string expected;
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 16; ++c) expected += (PcPatterns[p][r & 7] & (0x80 >> (c & 7))) ? '#' : '.';
      expected += '\n';
    }
    EXPECT_EQ(PatternPicture(p, 0, 0), expected);
  }
  // All twelve side by side, as the snapshot "fill_patterns".
  ClearDevice();
  SetColor(15);
  for (uint16_t p = EmptyFill; p <= CloseDotFill; ++p) {
    const int x = 8 + p * 52;
    SetFillStyle(p, 15);
    Bar3D(x, 40, x + 40, 120, 0, false);
    OutTextXY(x + 16, 130, std::to_string(p));
  }
  mach::Snapshot("fill_patterns");
}

TEST_F(GraphFill, PatternHolesAreTheBackground) {
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 15, 15);
  SetFillStyle(CloseDotFill, 2);
  Bar(0, 0, 15, 15);
  EXPECT_EQ(CountColour(4), 0) << "a pattern covers what was there";
  EXPECT_EQ(Area(0, 0, 4, 2),
            "2...\n"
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
       "..........#.\n"
       "..........#.\n"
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

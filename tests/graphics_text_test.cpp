// Text in the 8 x 8 font: glyphs in the current colour over the picture, sizes, widths, the trace.
#include <fstream>
#include <sstream>

#include "cp437.h"
#include "graphics_fixture.h"

namespace graphtest {
namespace {

using GraphText = Graphics;

// The glyph of a character as drawn at size `size`, in the area's notation over a background of
// colour 2 and ink 14.
std::string GlyphPicture(uint8_t ch, int size) {
  std::string out;
  const auto& glyph = mach::Font8().glyph[ch];
  for (int r = 0; r < 8 * size; ++r) {
    for (int c = 0; c < 8 * size; ++c) out += (glyph[r / size] & (0x80 >> (c / size))) ? 'e' : '2';
    out += '\n';
  }
  return out;
}

TEST_F(GraphText, GlyphsInTheCurrentColourOverThePicture) {
  for (int size : {1, 2}) {
    SCOPED_TRACE(size);
    SetFillStyle(SolidFill, 2);
    Bar(0, 0, 100, 40);
    SetColor(14);
    SetTextStyle(DefaultFont, HorizDir, size);
    const std::string text(std::string_view("Aé\x18"_cp));
    OutTextXY(3, 5, text);
    for (size_t i = 0; i < text.size(); ++i)
      EXPECT_EQ(Area(3 + static_cast<int>(i) * 8 * size, 5, 8 * size, 8 * size),
                GlyphPicture(static_cast<uint8_t>(text[i]), size))
          << "character " << i;
    EXPECT_EQ(TextWidth(text), 24 * size);
    EXPECT_EQ(TextHeight(text), 8 * size);
    EXPECT_EQ(CountColour(14) + CountColour(2), 101 * 41) << "nothing drawn beside the glyphs";
  }
}

TEST_F(GraphText, CharactersThatDoNotFitAreLeftOut) {
  SetColor(15);
  OutTextXY(GetMaxX() - 11, 0, "\xDB\xDB");  // full blocks: the second would cross the edge
  OutTextXY(-4, 20, "\xDB\xDB");
  OutTextXY(100, GetMaxY() - 6, "\xDB");
  EXPECT_EQ(CountColour(15), 64 * 2);
  EXPECT_EQ(GetPixel(GetMaxX() - 11, 0), 15);
  EXPECT_EQ(GetPixel(GetMaxX() - 3, 0), 0);
  EXPECT_EQ(GetPixel(4, 20), 15);
  EXPECT_EQ(GetPixel(0, 20), 0);
}

TEST_F(GraphText, VerticalTextReadsUpwards) {
  SetTextStyle(DefaultFont, VertDir, 1);
  OutTextXY(10, 10, "\xDF\xDC");  // upper half block, then lower half block
  // Turned a quarter counter-clockwise, the first character stands at the bottom and its top half
  // faces left; the second character is above it with its lower half facing right.
  EXPECT_EQ(Area(10, 10, 8, 16),
            "....####\n....####\n....####\n....####\n....####\n....####\n....####\n....####\n"
            "####....\n####....\n####....\n####....\n####....\n####....\n####....\n####....\n");
}

TEST_F(GraphText, EachTextIsTraced) {
  SetColor(11);
  OutTextXY(12, 34, "Élève à ç"_cp);
  std::ifstream trace(OutDir() + "/trace.log");
  std::stringstream all;
  all << trace.rdbuf();
  EXPECT_NE(all.str().find("\ttext\t12\t34\t11\tÉlève à ç\n"), std::string::npos) << all.str();
}

}  // namespace
}  // namespace graphtest

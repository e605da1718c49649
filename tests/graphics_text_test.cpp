// Text in the 8 x 8 font: glyphs in the current colour over the picture, sizes, widths, the trace.
#include <fstream>
#include <sstream>

#include "cp437.h"
#include "crt.h"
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
    const std::string_view shown = "Aé\x18"_cp;  // named first: clang 14 crashes on it inside the constructor
    const std::string text(shown);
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

// Characters that only the PC's own character sets draw this way, as rows of bits: the BIOS 8 x 8 set
// of the graphics screen and the EGA 8 x 14 set of the text screen.
struct RomGlyph {
  uint8_t ch;
  const char* name;
  uint8_t rows8[8];
  uint8_t rows14[14];
};
constexpr RomGlyph RomGlyphs[] = {
    {'A', "A", {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00},
     {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00}},
    {0xC9, "double box corner", {0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36},
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}},
    {0x1E, "triangle", {0x00, 0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x00, 0x00},
     {0x00, 0x00, 0x00, 0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0xFE, 0x00, 0x00, 0x00, 0x00}},
    {0xE3, "pi", {0x00, 0x00, 0xFC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00},
     {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x66, 0x66, 0x66, 0x66, 0x66, 0x00, 0x00, 0x00}},
};

std::string Bits(const uint8_t* rows, int height) {
  std::string out;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < 8; ++c) out += (rows[r] & (0x80 >> c)) ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST_F(GraphText, LettersAreThoseOfThePcBiosFont) {
  SetColor(15);
  for (const auto& g : RomGlyphs) {
    SCOPED_TRACE(g.name);
    ClearDevice();
    OutTextXY(16, 24, std::string(1, static_cast<char>(g.ch)));
    EXPECT_EQ(Area(16, 24, 8, 8), Bits(g.rows8, 8));
  }
}

TEST(TextScreen, LettersAreThoseOfThePcEgaFont) {
  StartMachine();
  mach::SetTextMode();
  TextColor(White);
  TextBackground(Black);
  GotoXY(3, 2);
  for (const auto& g : RomGlyphs) Write(static_cast<char>(g.ch));
  static uint32_t rgb[640 * 350];
  int width = 0, height = 0;
  mach::RenderScreen(rgb, width, height, false);
  ASSERT_EQ(width, 640);
  const uint32_t white = mach::PaletteRgb(White);
  for (size_t i = 0; i < std::size(RomGlyphs); ++i) {
    SCOPED_TRACE(RomGlyphs[i].name);
    const int x0 = (2 + static_cast<int>(i)) * 8, y0 = 14;
    std::string drawn;
    for (int r = 0; r < 14; ++r) {
      for (int c = 0; c < 8; ++c) drawn += rgb[(y0 + r) * width + x0 + c] == white ? '#' : '.';
      drawn += '\n';
    }
    EXPECT_EQ(drawn, Bits(RomGlyphs[i].rows14, 14));
  }
}

// Box lines join from one cell to the next: a double frame with a single cross inside, drawn on the
// text screen (snapshot "box_lines"), has unbroken strokes across every cell boundary.
TEST(TextScreen, BoxLinesJoinAcrossCells) {
  StartMachine();
  mach::SetTextMode();
  TextColor(LightCyan);
  TextBackground(Blue);
  const char* frame[] = {"\xC9\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xBB",
                         "\xBA    \xBA    \xBA",
                         "\xCC\xCD\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xCD\xB9",
                         "\xBA \xDA\xC4\xBF\xBA\xC4\xC2\xC4 \xBA",
                         "\xC8\xCD\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCD\xBC"};
  for (int r = 0; r < 5; ++r) {
    GotoXY(3, 3 + r);
    Write(frame[r]);
  }
  GotoXY(3, 9);
  Write("Cadre double ║ simple │ flèches "_cp);
  Write("\x1E\x1F\x10\x11");
  Write(" grec αßπΩ∩≡"_cp);
  mach::Snapshot("box_lines");

  static uint32_t rgb[640 * 350];
  int width = 0, height = 0;
  mach::RenderScreen(rgb, width, height, false);
  const uint32_t ink = mach::PaletteRgb(LightCyan);
  auto lit = [&](int x, int y) { return rgb[y * width + x] == ink; };
  // The top edge (row 3), from the corner (column 3) to the tee (column 8): both pixel rows of the
  // double line run the whole way, from where the corner turns to where the tee turns down.
  const int top = 2 * 14, left = 2 * 8 + 5, right = 7 * 8 + 3;
  int strokes = 0;
  for (int y = top; y < top + 14; ++y) {
    bool all = true;
    for (int x = left; x <= right; ++x) all = all && lit(x, y);
    strokes += all;
  }
  EXPECT_EQ(strokes, 2) << "a double horizontal line, unbroken";
  // The left edge (column 3, rows 3 to 7): two unbroken vertical strokes.
  strokes = 0;
  for (int x = 2 * 8; x < 3 * 8; ++x) {
    bool all = true;
    for (int y = top + 7; y <= 6 * 14 + 5; ++y) all = all && lit(x, y);
    strokes += all;
  }
  EXPECT_EQ(strokes, 2) << "a double vertical line, unbroken";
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

// A Hercules card shows the few attributes a monochrome display knows: light on light is plain text,
// dark on light reverse video, dark on dark nothing, ink 1 underlined.
TEST(TextScreen, AMonochromeCardShowsItsOwnAttributes) {
  graphtest::StartMachine();
  const mach::Adapter was = mach::M().settings.adapter;
  mach::M().settings.adapter = mach::Adapter::Hercules;
  mach::SetTextMode();
  struct Case {
    uint8_t ink, back;
    uint32_t glyph, cell;  // the colour of a letter's pixels and of the cell around it
    bool underline;
  } cases[] = {{LightGray, LightGray, 7, 0, false}, {Black, LightGray, 0, 7, false}, {Black, Black, 0, 0, false},
               {White, Black, 15, 0, false},        {Blue, Black, 7, 0, true},       {Yellow, Blue, 15, 0, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    TextColor(cases[i].ink);
    TextBackground(cases[i].back);
    GotoXY(1 + 2 * static_cast<int>(i), 1);
    Write("\xDB ");  // a full block, then a blank cell
  }
  static uint32_t rgb[640 * 350];
  int width = 0, height = 0;
  mach::RenderScreen(rgb, width, height, false);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const int block = 16 * static_cast<int>(i) + 3, blank = block + 8;
    EXPECT_EQ(rgb[5 * width + block], mach::PaletteRgb(c.glyph)) << i;
    EXPECT_EQ(rgb[5 * width + blank], mach::PaletteRgb(c.cell)) << i;
    EXPECT_EQ(rgb[12 * width + blank], mach::PaletteRgb(c.underline ? c.glyph : c.cell)) << i;
  }
  mach::M().settings.adapter = was;
  mach::SetTextMode();
}

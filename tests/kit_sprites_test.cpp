// The glyph font, the sprite store made from it on each display, and the screen image files, run
// headless in the menu probe; and a sheet of every installed glyph enlarged, left beside the test
// programs as glyph_sheet.png to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu_probe_client.h"

namespace fs = std::filesystem;
using kittest::ProbeRun;
using kittest::RunMenuProbe;

namespace {

using Env = std::map<std::string, std::string>;

std::string InstalledFont() { return harness::ReadFile(harness::PackageProgram("figabz.bin")); }

uint8_t GlyphRow(const std::string& font, int c, int r) {
  return static_cast<uint8_t>(font[133 + 16 * c + 2 * r]);
}

// Glyph c as 64 hexadecimal pixels: ink in `ink`, background 0.
std::string Expected(const std::string& font, int c, char ink) {
  std::string s;
  for (int r = 0; r < 8; ++r)
    for (int k = 7; k >= 0; --k) s += (GlyphRow(font, c, r) >> k) & 1 ? ink : '0';
  return s;
}

std::string HexRows(const std::string& font, int c) {
  std::string s;
  for (int r = 0; r < 8; ++r) {
    s += "0123456789abcdef"[GlyphRow(font, c, r) >> 4];
    s += "0123456789abcdef"[GlyphRow(font, c, r) & 15];
  }
  return s;
}

ProbeRun Glyphs(const std::string& font, Env env, const std::string& script = "") {
  const std::string work = harness::TempDir("kit2spr");
  harness::WriteFile(work + "/figabz.bin", font);
  return RunMenuProbe({.name = "glyphs", .script = script, .env = env, .workDir = work});
}

TEST(KitSprites, GlyphColoursPerDisplay) {
  const std::string font = InstalledFont();
  ASSERT_GE(font.size(), 133u + 16 * 44);
  struct Case { std::string driver, display; char white, lightRed, yellow; };
  const Case cases[] = {
      {"3", "ega", 'f', 'c', 'e'},
      {"9", "vga", 'f', 'c', 'e'},  // a VGA is driven as an EGA
      {"7", "hercules", '1', '1', '1'},
      {"1", "cga", '3', '1', '1'},
  };
  for (const Case& c : cases) {
    ProbeRun r = Glyphs(font, {{"KIT_DRIVER", c.driver}, {"APIVOL_DISPLAY", c.display}});
    ASSERT_EQ(r.run.exitCode, 0) << c.display << r.run.stderrText;
    EXPECT_EQ(r.Value("BlankAfter"), "1") << c.display;
    const int kept = c.driver == "1" ? 40 : 44;  // CGA remakes the last four
    for (int i = 0; i < kept; ++i) {
      const char ink = i == 32 ? c.lightRed : i == 33 ? c.yellow : c.white;
      EXPECT_EQ(r.Value("Drawn." + std::to_string(i)), Expected(font, i, ink)) << c.display << " glyph " << i;
      EXPECT_EQ(r.Value("Stored." + std::to_string(i)), Expected(font, i, ink)) << c.display << " glyph " << i;
    }
  }
}

TEST(KitSprites, CgaTakesTheLastFourInTwoColours) {
  const std::string font = InstalledFont();
  ProbeRun r = Glyphs(font, {{"KIT_DRIVER", "1"}, {"APIVOL_DISPLAY", "cga"}});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  // 8 x 8 images of one bit a pixel: the glyph rows themselves, from glyphs 35, 36, 38 and 32.
  const int from[] = {35, 36, 38, 32};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(r.Value("Image." + std::to_string(40 + i)), "07000700" + HexRows(font, from[i])) << 40 + i;
  EXPECT_EQ(r.Value("ModeAfter"), "1");
  std::vector<std::string> modes;
  for (const auto& m : r.run.Events("mode")) modes.push_back(m[0]);
  ASSERT_GE(modes.size(), 2u);
  EXPECT_NE(modes[modes.size() - 2].find("graphics 1 4 640x200"), std::string::npos) << modes[modes.size() - 2];
  EXPECT_NE(modes.back().find("graphics 1 1 320x200"), std::string::npos) << modes.back();
}

TEST(KitSprites, FontBitsMakeTheGlyphFromItsTopLeft) {
  std::string font(133 + 16 * 44, '\0');  // the header and the 44 glyphs, nothing more
  const uint8_t diagonal[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
  for (int r = 0; r < 8; ++r) {
    font[133 + 16 * 5 + 2 * r] = static_cast<char>(diagonal[r]);
    font[133 + 16 * 5 + 2 * r + 1] = '\xFF';  // the second byte of a row is not used
  }
  ProbeRun r = Glyphs(font, {});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  std::string want(64, '0');
  for (int i = 0; i < 8; ++i) want[9 * i] = 'f';  // (0, 1) to (7, 8)
  EXPECT_EQ(r.Value("Drawn.5"), want);
  EXPECT_EQ(r.Value("Stored.5"), want);
  EXPECT_EQ(r.Value("Drawn.43"), std::string(64, '0'));  // a glyph of no bits
  // The bees' backgrounds are the black corner.
  EXPECT_EQ(r.Value("Background0"), "07000700" + std::string(64, '0'));
}

TEST(KitSprites, AFontCutShortStopsBeforeGraphicsNamingIt) {
  // The last glyph must be in the file: a shorter one would give bees of nothing.
  ProbeRun r = Glyphs(std::string(300, '\0'), {});
  EXPECT_EQ(r.run.exitCode, 100);
  EXPECT_NE(r.run.stderrText.find("figabz.bin"), std::string::npos) << r.run.stderrText;
  for (const auto& m : r.run.Events("mode")) EXPECT_EQ(m[0].rfind("graphics", 0), std::string::npos) << m[0];
}

TEST(KitSprites, MissingFontStopsBeforeGraphics) {
  const std::string work = harness::TempDir("kit2nofont");
  ProbeRun r = RunMenuProbe({.name = "glyphs", .workDir = work});
  EXPECT_EQ(r.run.exitCode, 2);
  EXPECT_NE(r.run.stderrText.find("figabz.bin"), std::string::npos) << r.run.stderrText;
  for (const auto& m : r.run.Events("mode")) EXPECT_EQ(m[0].rfind("graphics", 0), std::string::npos) << m[0];
}

TEST(KitSprites, SheetOfEveryGlyph) {
  ProbeRun r = Glyphs(InstalledFont(), {{"KIT_SHEET", "1"}}, "until glyphes de figabz.bin, x6\nsnap sheet\nkey x\n");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  ASSERT_GT(r.run.Snap("sheet").width, 0);
  fs::copy_file(r.run.outDir + "/sheet.png", fs::path(APIVOL_TESTBIN) / "glyph_sheet.png",
                fs::copy_options::overwrite_existing);
}

// An EGA image of 8 x 8 pixels in one colour.
std::string SolidImage(int colour, int widthMinusOne = 7) {
  std::string s = {static_cast<char>(widthMinusOne & 255), static_cast<char>(widthMinusOne >> 8), 7, 0};
  for (int row = 0; row < 8; ++row)
    for (int plane = 0; plane < 4; ++plane) s += (colour >> plane) & 1 ? '\xFF' : '\0';
  return s;
}

TEST(KitSprites, ScreenImageFromHereOrTheProgramDirectory) {
  struct Case { std::string here, there, exit, pixel, blank; };
  const Case cases[] = {
      {SolidImage(9), SolidImage(10), "0", "9", "0"},  // the current directory wins
      {"", SolidImage(10), "0", "10", "0"},
      {"", "", "2", "", ""},                            // in neither place
      {SolidImage(9).substr(0, 20), "", "100", "", ""},  // shorter than the count asked for
      {SolidImage(9, 999), "", "0", "0", "1"},         // made for another display: not drawn
  };
  for (const Case& c : cases) {
    const std::string work = harness::TempDir("kit2img");
    fs::create_directory(work + "/SUB");
    if (!c.here.empty()) harness::WriteFile(work + "/RUCHE.MAP", c.here);
    if (!c.there.empty()) harness::WriteFile(work + "/SUB/ruche.map", c.there);
    ProbeRun r = RunMenuProbe({.name = "image", .env = {{"KIT_PATH", "sub\\"}}, .workDir = work});
    EXPECT_EQ(std::to_string(r.run.exitCode), c.exit) << c.pixel << r.run.stderrText;
    if (c.exit != "0") {
      EXPECT_NE(r.run.stderrText.find("ruche.map"), std::string::npos) << r.run.stderrText;
      continue;
    }
    EXPECT_EQ(r.Value("Read"), "36");
    EXPECT_EQ(r.Value("Pixel"), c.pixel);
    EXPECT_EQ(r.Value("Blank"), c.blank);
  }
}

TEST(KitSprites, DanceChartReadBackCoversItsImage) {
  // Written: the image of (0, 10)-(115, 118) in a buffer one pixel larger each way; read: the count
  // of (200, 91)-(313, 199), the same 15 bytes a plane row and 109 rows as the image itself.
  ProbeRun r = RunMenuProbe({.name = "roundtrip"});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("Written"), "6604");
  EXPECT_EQ(r.Value("Read"), "6544");
  EXPECT_EQ(r.Value("Same"), "1");
}

}  // namespace

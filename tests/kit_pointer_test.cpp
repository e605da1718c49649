// The kit's pointer, run headless in the menu probe on EGA with the installed glyph font: moves by the
// arrow keys and their acceleration, the bee turned along the mouse's moves, the keys and clicks
// that end the pointing, printing, and the screen and mouse range left as they were.
//
// The probe points from design 100, 100 (screen 100, 100) in steps of 5 within design x 10..630,
// y 10..340, two Pause(20) a round. The pointer's 8 x 8 image stands at (X - 4, Y - 4).
#include <gtest/gtest.h>

#include <string>

#include "menu_probe_client.h"

using kittest::Probe;
using kittest::ProbeRun;
using kittest::RunMenuProbe;

namespace {

using Env = std::map<std::string, std::string>;

// Keys typed before the pointer waits are dropped: scripts start after it.
const std::string Start = "wait 50\n";

std::string Repeat(const std::string& line, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += line;
  return s;
}

ProbeRun Point(const std::string& script, Env env = {}) {
  const std::string work = harness::TempDir("kit2ptr");
  harness::WriteFile(work + "/figabz.bin", harness::ReadFile(harness::PackageProgram("figabz.bin")));
  return RunMenuProbe({.name = "pointer", .script = Start + script, .env = env, .workDir = work});
}

TEST(KitPointer, ArrowsMoveByTheStepThenFasterAfterSevenRounds) {
  struct Case { std::string script; Env env; std::string x, y; };
  const Env accel = {{"KIT_ACCEL", "1"}};
  const std::string right = "key RIGHT\n";
  const Case cases[] = {
      {Repeat(right, 7), accel, "135", "100"},                       // 7 x 5
      {Repeat(right, 8), accel, "141", "100"},                       // then 6
      {Repeat(right, 9), accel, "148", "100"},                       // then 7
      {Repeat(right, 9) + "wait 300\n" + Repeat(right, 2), accel, "158", "100"},  // a still round starts again
      {Repeat(right, 9), {}, "145", "100"},                          // no acceleration
      {Repeat("key DOWN\n", 9), accel, "100", "148"},
      {Repeat("key LEFT\n", 3) + "key UP\n", {}, "85", "95"},
      {Repeat(right, 9), {{"KIT_XMAX", "120"}}, "115", "100"},       // stops short of the edge
      {"key DOWN\nkey RIGHT\n", {{"APIVOL_MOUSE", "0"}}, "105", "105"},  // no mouse driver
  };
  for (const Case& c : cases) {
    ProbeRun r = Point(c.script + "key ENTER\n", c.env);
    ASSERT_EQ(r.run.exitCode, 0) << c.script << r.run.stderrText;
    EXPECT_EQ(r.Value("Result"), "13") << c.script;
    EXPECT_EQ(r.Value("X"), c.x) << c.script;
    EXPECT_EQ(r.Value("Y"), c.y) << c.script;
  }
}

TEST(KitPointer, KeysAndClicksThatEndThePointing) {
  struct Case { std::string script; std::string result, x, y; };
  const Case cases[] = {
      {"key h\n", "72", "100", "100"},           // 'H' ends without moving: only the extended 72 is up
      {"key UP\nkey H\n", "72", "100", "95"},
      {"key p\n", "80", "100", "100"},
      {"key k\n", "75", "100", "100"},
      {"key M\n", "77", "100", "100"},
      {"key ESC\n", "27", "100", "100"},
      {"key F1\n", "59", "100", "100"},          // another extended key ends with its scan code
      {"click left\n", "13", "100", "100"},
      {"click right\n", "27", "100", "100"},
      {"mouse 250 335\nwait 100\nclick left\n", "84", "250", "336"},  // on "(touche)": 't', upper-cased
      {"mouse 400 335\nwait 100\nclick left\n", "27", "401", "336"},  // on "(ESC)"
      {"mouse 250 200\nwait 100\nclick left\n", "13", "250", "201"},
  };
  for (const Case& c : cases) {
    ProbeRun r = Point(c.script, {{"KIT_HINT", "1"}, {"KIT_YMAX", "349"}});
    ASSERT_EQ(r.run.exitCode, 0) << c.script << r.run.stderrText;
    EXPECT_EQ(r.Value("Result"), c.result) << c.script;
    EXPECT_EQ(r.Value("X"), c.x) << c.script;
    EXPECT_EQ(r.Value("Y"), c.y) << c.script;
  }
}

// A tap, as a touch screen or a whiteboard gives it: the pointer jumps and the button goes down at the
// same moment. Whenever in the pointer's round it comes, the place is the one read with the button.
TEST(KitPointer, AClickTakesThePlaceReadWithTheButton) {
  for (int wait = 0; wait < 48; wait += 2) {
    const std::string at = "wait " + std::to_string(wait) + "\n";
    for (const char* click : {"click left 250 200\n", "click right 250 200\n"}) {
      ProbeRun r = Point("wait 200\n" + at + click);
      ASSERT_EQ(r.run.exitCode, 0) << at << click << r.run.stderrText;
      EXPECT_EQ(r.Value("X"), "250") << at << click;
      EXPECT_EQ(r.Value("Y"), "201") << at << click;
    }
  }
}

TEST(KitPointer, LeavesTheScreenAndTheMouseRangeAsTheyWere) {
  ProbeRun r = Point("key UP\nkey LEFT\nmouse 300 200\nwait 100\nkey ENTER\n", {{"KIT_STRIPES", "1"}});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("X"), "300");
  EXPECT_EQ(r.Value("ScreenKept"), "1");
  EXPECT_EQ(r.Value("RangeLow"), "1,1");
  EXPECT_EQ(r.Value("RangeHigh"), "638,348");
}

TEST(KitPointer, IPrintsTheScreenAndThePointingGoesOn) {
  // Keys typed while the printer works belong to the printing (ESC stops it).
  ProbeRun r = Point("key i\nwait 500\nkey RIGHT\nkey ENTER\n");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("Result"), "13");
  EXPECT_EQ(r.Value("X"), "105");
  EXPECT_FALSE(r.run.Events("print").empty());
}

// The glyph pixels of figabz.bin: row r of glyph c is the byte at 133 + 16 c + 2 r, leftmost pixel in
// the high bit.
std::string GlyphPicture(const std::string& font, int c) {
  std::string s;
  for (int r = 0; r < 8; ++r) {
    const auto b = static_cast<uint8_t>(font[133 + 16 * c + 2 * r]);
    for (int k = 7; k >= 0; --k) s += (b >> k) & 1 ? '#' : '.';
  }
  return s;
}

std::string AreaPicture(const harness::Run::Picture& p, int x0, int y0) {
  std::string s;
  for (int y = y0; y < y0 + 8; ++y)
    for (int x = x0; x < x0 + 8; ++x) s += p.At(x, y) == 0 ? '.' : p.At(x, y) == 0xFFFFFF ? '#' : '?';
  return s;
}

TEST(KitPointer, OrientedBeeTurnsAlongItsMovesAndBeatsItsWings) {
  const std::string font = harness::ReadFile(harness::PackageProgram("figabz.bin"));
  ASSERT_GT(font.size(), 133u + 16 * 32);
  struct Case { std::string move; int x, y, glyph; };
  const Case cases[] = {
      {"", 100, 100, 0},                   // heading right at the start
      {"mouse 100 130\n", 100, 130, 8},    // a purely vertical move: Bearing 0, the bee turned left
      {"mouse 100 70\n", 100, 70, 8},
      {"mouse 130 100\n", 130, 100, 0},
      {"mouse 70 100\n", 70, 100, 8},
      {"mouse 130 70\n", 130, 70, 2},      // up and right
      {"mouse 130 130\n", 130, 130, 14},   // down and right
      {"mouse 70 130\n", 70, 130, 10},     // down and left
      {"mouse 105 105\n", 105, 105, 0},    // not more than 8 pixels away: the heading stays
      {"key UP\n", 100, 95, 4},
      {"key DOWN\n", 100, 105, 12},
      {"key LEFT\n", 95, 100, 8},
  };
  for (const Case& c : cases) {
    std::string script = c.move + "wait 100\n";
    for (int i = 0; i < 16; ++i) script += "snap s" + std::to_string(i) + "\nwait 7\n";
    ProbeRun r = Point(script + "key ENTER\n", {{"KIT_ORIENTED", "1"}});
    ASSERT_EQ(r.run.exitCode, 0) << c.move << r.run.stderrText;
    const std::string first = GlyphPicture(font, c.glyph), second = GlyphPicture(font, c.glyph + 16);
    bool sawFirst = false, sawSecond = false;
    for (int i = 0; i < 16; ++i) {
      const auto snap = r.run.Snap("s" + std::to_string(i));
      ASSERT_GT(snap.width, 0);
      const std::string shown = AreaPicture(snap, c.x - 4, c.y - 4);
      if (shown == std::string(64, '.')) continue;  // between two frames
      EXPECT_TRUE(shown == first || shown == second) << c.move << " snap " << i << "\n" << shown;
      sawFirst = sawFirst || shown == first;
      sawSecond = sawSecond || shown == second;
    }
    EXPECT_TRUE(sawFirst && sawSecond) << c.move << ": glyphs " << c.glyph << " and " << c.glyph + 16
                                       << " in turn";
  }
}

TEST(KitPointer, FixedImageWhenNotOriented) {
  const std::string font = harness::ReadFile(harness::PackageProgram("figabz.bin"));
  std::string script = "mouse 130 70\nkey UP\nwait 100\n";
  for (int i = 0; i < 8; ++i) script += "snap s" + std::to_string(i) + "\nwait 7\n";
  ProbeRun r = Point(script + "key ENTER\n", {{"KIT_IMAGE", "35"}});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("Y"), "65");
  int shown = 0;
  for (int i = 0; i < 8; ++i) {
    const std::string area = AreaPicture(r.run.Snap("s" + std::to_string(i)), 126, 61);
    if (area == std::string(64, '.')) continue;
    ++shown;
    EXPECT_EQ(area, GlyphPicture(font, 35)) << i;
  }
  EXPECT_GT(shown, 0);
}

}  // namespace

// The kit's arithmetic that needs no screen: rounding, the data-directory rule, animation delays, the
// hot zones of bracketed words and the text that markers leave on screen.
#include <gtest/gtest.h>

#include <string>

#include "data_path.h"
#include "hot_zones.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "timing.h"

namespace {

TEST(KitArithmetic, RoundsHalvesAwayFromZeroAndTruncates) {
  struct Case { double v; long round, trunc; };
  const Case cases[] = {{2.5, 3, 2}, {-2.5, -3, -2}, {1.5, 2, 1}, {0.49, 0, 0}, {-0.5, -1, 0}, {62.5, 63, 62},
                        {183.5, 184, 183}, {-1.875, -2, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Round(c.v), c.round) << c.v;
    EXPECT_EQ(Trunc(c.v), c.trunc) << c.v;
  }
}

TEST(KitArithmetic, DataDirectoryFromArgument) {
  struct Case { std::string arg, path; };
  const std::string long55(55, 'D');
  const std::string long49(49, 'E');
  const Case cases[] = {
      {"C:\\APIVO", "C:\\APIVO\\"},
      {"C:\\APIVO\\", "C:\\APIVO\\"},
      {"A:", "A:"},
      {"..\\DATA", "..\\DATA\\"},
      {long49, long49 + "\\"},
      {long55, std::string(50, 'D')},  // cut to 50, no room left for the '\'
  };
  for (const Case& c : cases) EXPECT_EQ(DataDirectory(c.arg).str(), c.path) << c.arg;
}

TEST(KitArithmetic, StepDelayScalesAfterTheDrawingTime) {
  struct Case { uint16_t timing; double factor, speed; int delay; };
  const Case cases[] = {
      {0, 1, 100, 3},       // 250 / 80 = 3.125
      {1000, 1, 100, 2},    // (250 - 100) / 80 = 1.875
      {0, 1, 160, 2},       // 156.25 / 80 = 1.95
      {0, 1, 5, 63},        // 5000 / 80 = 62.5, half away from zero
      {1000, 1, 5, 61},     // 4900 / 80 = 61.25
      {0, 0.5, 100, 2},     // 3 x 0.5 = 1.5, rounded again
      {0, 2, 120, 6},       // round(208.33 / 80) = 3, x 2
      {4000, 1, 100, -2},   // the drawing takes longer than the step: (250 - 400) / 80
  };
  for (const Case& c : cases) {
    TimingWord = c.timing;
    SpeedFactor = c.factor;
    EXPECT_EQ(StepDelay(c.speed), c.delay) << c.timing << " " << c.factor << " " << c.speed;
  }
}

struct Zone { int x1, y1, x2, y2, key; };

std::vector<Zone> Zones() {
  std::vector<Zone> out;
  for (int i = 0; i < HotZoneCount; ++i)
    out.push_back({HotZones[i].x1, HotZones[i].y1, HotZones[i].x2, HotZones[i].y2, HotZones[i].key});
  return out;
}

void ExpectZones(const std::vector<Zone>& want, const std::string& text) {
  const std::vector<Zone> got = Zones();
  ASSERT_EQ(got.size(), want.size()) << text;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].x1, want[i].x1) << text << " zone " << i;
    EXPECT_EQ(got[i].y1, want[i].y1) << text << " zone " << i;
    EXPECT_EQ(got[i].x2, want[i].x2) << text << " zone " << i;
    EXPECT_EQ(got[i].y2, want[i].y2) << text << " zone " << i;
    EXPECT_EQ(got[i].key, want[i].key) << text << " zone " << i;
  }
}

TEST(KitArithmetic, HotZonesOfBracketedWords) {
  struct Case { std::string text; int x, y; std::vector<Zone> zones; };
  const Case cases[] = {
      // The zone runs from the '(' to the first space after the ')'.
      {" (touche)-suite    (ESC)-quitter  ", 184, 332, {{192, 329, 312, 345, 't'}, {336, 329, 448, 345, 27}}},
      {"(\x18\x19 ENTREE)-Choix   (ESC)-Abandon ", 184, 332, {{184, 329, 328, 345, 13}, {344, 329, 456, 345, 27}}},
      // The last character ends a zone as a space does; the key keeps its case.
      {"(O)ui (n)on", 0, 10, {{0, 7, 48, 23, 'O'}, {48, 7, 88, 23, 'n'}}},
      {"(ENTREE) pour butiner", 10, 0, {{10, -3, 82, 13, 13}}},
      // ENTREE wins over ESC; the words after the ')' do not count.
      {"(ESC ENTREE)", 0, 0, {{0, -3, 96, 13, 13}}},
      {"(x)-ENTREE", 0, 0, {{0, -3, 80, 13, 'x'}}},
  };
  for (const Case& c : cases) {
    BuildHotZones(c.x, c.y, c.text);
    ExpectZones(c.zones, c.text);
  }
}

TEST(KitArithmetic, HotZonesKeepTheFirstTen) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "(" + std::string(1, static_cast<char>('a' + i)) + ") ";
  BuildHotZones(0, 0, text);
  ASSERT_EQ(HotZoneCount, 10);
  EXPECT_EQ(HotZones[9].key, 'j');
  EXPECT_EQ(HotZones[9].x1, 9 * 32);
}

TEST(KitArithmetic, MarkersTakeNoPlaceInTheShownText) {
  EXPECT_EQ(ShownText("\xEE" "Elaborer"), "Elaborer");
  EXPECT_EQ(ShownText("\xE3QUITTER LE LOGICIEL"), "QUITTER LE LOGICIEL");
  EXPECT_EQ(ShownText("\xEE\xE3" "A\xEE"), "A\xEE");  // only the first of each is a marker
}

}  // namespace

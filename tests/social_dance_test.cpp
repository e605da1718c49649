// The dance exercises of sociale, headless: the dance a scout performs for a flower (the figure of
// eight on the comb), the hour and the orientation of the terrain, the chart question of "Danser pour
// informer" and the placing of "Retrouver la fleur", with right and wrong answers, the second chance,
// the dance shown after two wrong answers, the error circles and the announced changes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "apivol_fixture.h"
#include "dance_chart.h"
#include "dance_model.h"
#include "kit_state.h"
#include "sociale_fixture.h"


using socialetest::Choose;
using socialetest::RunSociale;
using socialetest::ToSocialMenu;

namespace {

constexpr int HiveScreenX = 459, HiveScreenY = 175;  // the hive on the 640 x 350 screen
constexpr uint32_t FlowerRed = 0xFF5555;            // glyph 32, light red
constexpr int CombRight = 280;                      // the comb and the chart lie left of the terrain

// Script lines: `count` snapshots PREFIXnn, `ms` apart.
std::string Series(const std::string& prefix, int count, int ms) {
  std::string s;
  for (int i = 1; i <= count; ++i) s += "wait " + std::to_string(ms) + "\nsnap " + prefix + std::to_string(i) + "\n";
  return s;
}

struct Spot {
  double x, y;
};

// The bee of a dance in a series of snapshots: in each, the pixels of the comb that differ from what
// most snapshots show there. Returns the centre of the bee in each snapshot where it is seen, and
// paints every bee position onto `trail` (the first snapshot) in white.
std::vector<Spot> TrackBee(const harness::Run& run, const std::string& prefix, int count, harness::Run::Picture& trail) {
  std::vector<harness::Run::Picture> frames;
  for (int i = 1; i <= count; ++i) frames.push_back(run.Snap(prefix + std::to_string(i)));
  std::vector<Spot> spots;
  if (frames.empty() || frames[0].width == 0) return spots;
  trail = frames[0];
  const int w = frames[0].width, h = frames[0].height;
  std::vector<uint32_t> usual(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < CombRight; ++x) {
      std::map<uint32_t, int> seen;
      uint32_t best = 0;
      int most = 0;
      for (const auto& f : frames)
        if (++seen[f.At(x, y)] > most) most = seen[f.At(x, y)], best = f.At(x, y);
      usual[static_cast<size_t>(y) * w + x] = best;
    }
  for (const auto& f : frames) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < CombRight; ++x)
        if (f.At(x, y) != usual[static_cast<size_t>(y) * w + x]) {
          sx += x, sy += y, ++n;
          trail.rgb[static_cast<size_t>(y) * w + x] = 0xFFFFFF;
        }
    if (n >= 6) spots.push_back({sx / n, sy / n});
  }
  return spots;
}

// The light red flower mark on the terrain: its centre, or (-1, -1).
Spot FlowerOf(const harness::Run::Picture& p) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 20; y < p.height; ++y)
    for (int x = CombRight + 10; x < p.width; ++x)
      if (p.At(x, y) == FlowerRed) sx += x, sy += y, ++n;
  if (n == 0) return {-1, -1};
  return {sx / n, sy / n};
}

// The recording of a flower at (x, y) with the sun not drawn (straight up).
uint8_t SectorOf(Spot flower) {
  HiveX = HiveScreenX;
  HiveY = HiveScreenY;
  Aspect = 0.775;
  SpeedFactor = 1;
  int angle = 0, distance = 0;
  LocateFromHive(static_cast<int>(std::lround(flower.x)), static_cast<int>(std::lround(flower.y)), angle, distance);
  return SectorFor(angle, distance, 90);
}

size_t Count(const harness::Run& run, const std::string& text) { return apivoltest::TextsOf(run, text).size(); }

// Byte 7 'N' (the sun drawn only after a change), byte 8 'O' (error circles).
const std::map<int, char> Plain = {{7, 'N'}, {8, 'O'}};

TEST(SocialDance, AFlowerAboveTheHiveGetsAFigureOfEightStraightUp) {
  // "Changer la position": the flower three steps above its first place, straight above the hive.
  const harness::Run run = RunSociale({.script = ToSocialMenu + Choose(4) +
                                        "until ACTIONS\nwait 100\nsnap terrain\nkey ENTER\n"
                                        "until Placez la fleur\nwait 200\nkey UP\nkey UP\nkey UP\nkey ENTER\n"
                                        "until Observez la danse\n" +
                                        Series("d", 45, 200) + "key SPACE\nuntil Placez la fleur\nwait 200\n"
                                        "key ESC\nuntil ACTIONS\nwait 100\nsnap after\nend\n",
                              .config = Plain});
  harness::Run::Picture trail;
  const std::vector<Spot> bee = TrackBee(run, "d", 45, trail);
  socialetest::WritePng(socialetest::SnapshotPath("dance_series"), trail);
  socialetest::WritePng(socialetest::SnapshotPath("terrain"), run.Snap("terrain"));
  ASSERT_GE(bee.size(), 40u) << run.stderrText;
  // The waggle run is vertical through the middle of the dance, a loop on each side of it, the run
  // reaching above and below both loops' middle.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9, mx = 0;
  for (const Spot& s : bee) mx += s.x / bee.size();
  for (const Spot& s : bee) {
    left = std::min(left, s.x), right = std::max(right, s.x);
    if (std::abs(s.x - mx) < 4) top = std::min(top, s.y), bottom = std::max(bottom, s.y);
  }
  EXPECT_LT(left, mx - 12);
  EXPECT_GT(right, mx + 12);
  EXPECT_GT(bottom - top, 20) << "the run, straight up and down through the middle";
  EXPECT_NEAR(mx, 105, 4);
  // The flower's mark is gone once the dance has been watched; the terrain is as before.
  EXPECT_EQ(FlowerOf(run.Snap("after")).x, -1);
}

TEST(SocialDance, TheHourAndTheOrientationChangeOnlyForValidAnswers) {
  const std::string hour = "until Entrez la nouvelle heure\nwait 100\n";
  const std::string orientation = "until Direction du haut\nwait 100\n";
  const harness::Run run = RunSociale(
      {.script = ToSocialMenu + Choose(4) + "until ACTIONS\nwait 100\nkey DOWN\nkey ENTER\n" + hour +
                 "type 4\nkey ENTER\nwait 300\nkey ENTER\n" + hour + "type 21\nkey ENTER\nwait 300\nkey ENTER\n" +
                 hour + "type XY\nkey ENTER\nwait 300\nkey ENTER\n" + hour + "type 9\nkey ENTER\nwait 300\n" +
                 "key DOWN\nkey ENTER\n" + orientation + "type x\nkey ENTER\nwait 300\nkey ENTER\n" + orientation +
                 "type e\nkey ENTER\nwait 300\nsnap compass\nkey ESC\nuntil Pour QUITTER\nkey O\n"
                 "until EXPERIENCES SUR LA VIE SOCIALE\nend\n",
       .config = Plain});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  // 9 h: the label and the sun; then again with the new orientation.
  EXPECT_GE(Count(run, "à 9 h "), 1u);
  for (const char* ignored : {"à 4 h", "à 21 h", "à 4 h ", "à 21 h "}) EXPECT_EQ(Count(run, ignored), 0u) << ignored;
  // The letters round the terrain: S at the top at first, then E (typed in lower case); x changed nothing.
  std::vector<std::string> tops;
  for (const auto& t : run.Events("text"))
    if (t.size() >= 4 && t[0] == "457" && t[1] == "6") tops.push_back(t[3]);
  EXPECT_EQ(tops, (std::vector<std::string>{"S", "E"}));
  // With E at the top, S is at the left... no: the next letter counter-clockwise, N, is at the left.
  EXPECT_EQ(Count(run, "N"), 2u);
  socialetest::WritePng(socialetest::SnapshotPath("compass"), run.Snap("compass"));
}

// On CGA the ACTIONS menu has single spacing: the hour and orientation questions open under the
// chosen item and leave it whole (its highlighted line the same as before the question).
TEST(SocialDance, OnCgaTheHourAndOrientationQuestionsLeaveTheirMenuItemWhole) {
  const harness::Run run = RunSociale(
      {.script = ToSocialMenu + Choose(4) + "until ACTIONS\nwait 100\nkey DOWN\nwait 200\nsnap hourItem\nkey ENTER\n" +
                 "until Entrez la nouvelle heure\nwait 100\nsnap hour\nkey ESC\nwait 300\nkey DOWN\nwait 200\n" +
                 "snap orientationItem\nkey ENTER\nuntil Direction du haut\nwait 100\nsnap orientation\nkey ESC\n" +
                 "wait 300\nkey ESC\nuntil Pour QUITTER\nkey O\nuntil EXPERIENCES SUR LA VIE SOCIALE\nend\n",
       .display = "cga"});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  for (const auto& [item, before, after] : {std::tuple{"Changer l'heure", "hourItem", "hour"},
                                            std::tuple{"Modif.Orientat.", "orientationItem", "orientation"}}) {
    int y = -1;
    for (const auto& f : run.Events("text"))
      if (f.size() >= 4 && f[3] == item) y = std::stoi(f[1]);
    ASSERT_GE(y, 0) << item;
    const harness::Run::Picture a = run.Snap(before), b = run.Snap(after);
    ASSERT_EQ(a.width, 320);
    int changed = 0;
    for (int row = y - 1; row <= y + 7; ++row)
      for (int x = 0; x < 140; ++x) changed += a.At(x, row) != b.At(x, row);
    EXPECT_EQ(changed, 0) << item;
  }
}

TEST(SocialDance, TheSunIsShownFromTheStartWhenByteSevenSaysSo) {
  // Orientation S at 12 h: the sun straight above the hive, 15 pixels inside the compass circle.
  auto sunPixels = [](char byteSeven) {
    const harness::Run run = RunSociale({.script = ToSocialMenu + Choose(4) + "until ACTIONS\nwait 100\nsnap scene\nend\n",
                                         .config = {{7, byteSeven}}});
    const auto p = run.Snap("scene");
    int n = 0;
    for (int y = 18; y < 36 && p.width > 0; ++y)
      for (int x = HiveScreenX - 4; x < HiveScreenX + 14; ++x) n += p.At(x, y) == 0xFFFF55;
    return n;
  };
  EXPECT_GT(sunPixels('O'), 5);
  EXPECT_EQ(sunPixels('N'), 0);
}

// The chart cell's key moves from the pointer's first cell (row 2, column 2) to the cell of `r`.
std::string KeysToCell(uint8_t r) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (ChartRecording(row, column) == r) {
        std::string keys;
        for (int c = column; c < 2; ++c) keys += "key LEFT\n";
        for (int c = 2; c < column; ++c) keys += "key RIGHT\n";
        for (int w = row; w < 2; ++w) keys += "key UP\n";
        for (int w = 2; w < row; ++w) keys += "key DOWN\n";
        return keys;
      }
  return "";
}
// Back to the first cell from the cell of r.
std::string KeysFromCell(uint8_t r) {
  std::string keys = KeysToCell(r), back;
  for (size_t at = 0; at < keys.size();) {
    const size_t end = keys.find('\n', at);
    const std::string key = keys.substr(at, end - at);
    back += key == "key LEFT" ? "key RIGHT\n" : key == "key RIGHT" ? "key LEFT\n" : key == "key UP" ? "key DOWN\n" : "key UP\n";
    at = end + 1;
  }
  return back;
}

TEST(SocialDance, DanceToInformCountsAnswersGivesASecondChanceAndShowsTheDance) {
  const std::string toQuestion = ToSocialMenu + Choose(5) + "until Indiquez la danse\nwait 300\n";
  const std::string skip = "key ESC\nuntil Pour QUITTER\nkey N\nwait 300\n";
  // First run: the flowers of trials 1 to 3, each trial left with ESC and N.
  const harness::Run look = RunSociale({.script = toQuestion + "snap f1\n" + skip + "snap f2\n" + skip + "snap f3\nend\n",
                               .config = Plain});
  uint8_t s[4] = {};
  Spot f[4] = {};
  for (int t = 1; t <= 3; ++t) {
    f[t] = FlowerOf(look.Snap("f" + std::to_string(t)));
    ASSERT_GE(f[t].x, 0) << "trial " << t << " " << look.stderrText;
    s[t] = SectorOf(f[t]);
    ASSERT_LT(s[t], 16);
  }
  // The same flowers again: trial 1 right at once; trial 2 wrong (the opposite dance), then right;
  // trial 3 wrong twice, and the dance to find is shown; trial 4 begins with the change of hour.
  auto answer = [](uint8_t r) { return KeysToCell(r) + "key ENTER\nwait 2000\n" + KeysFromCell(r); };
  const uint8_t o2 = static_cast<uint8_t>((s[2] + 8) % 16), o3 = static_cast<uint8_t>((s[3] + 8) % 16);
  const harness::Run run = RunSociale(
      {.script = toQuestion + answer(s[1]) + "wait 300\n" + answer(o2) + answer(s[2]) + "wait 300\n" + answer(o3) +
                 KeysToCell(o3) + "key ENTER\nuntil vous deviez trouver\nwait 3000\nsnap shown\nkey SPACE\nuntil changement d'heure\n"
                 "snap hour\nwait 100\nkey SPACE\nwait 300\nsnap marks\n" + skip +
                 "key ESC\nuntil Pour QUITTER\nkey N\nuntil changement d'orientation\n"
                 "wait 100\nkey SPACE\nwait 300\n" + skip + "snap turned\nkey ESC\nuntil Pour QUITTER\nkey O\n"
                 "until EXPERIENCES SUR LA VIE SOCIALE\nend\n",
       .config = Plain});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  std::vector<std::string> scores;
  for (const auto& t : run.Events("text"))
    if (t.size() >= 4 && (t[3].rfind("Succès:", 0) == 0 || t[3].rfind("Echecs:", 0) == 0) &&
        (scores.empty() || scores.back() != t[3]))
      scores.push_back(t[3]);
  EXPECT_EQ(scores, (std::vector<std::string>{"Succès:1", "Echecs:1", "Succès:2", "Echecs:2", "Echecs:3"}));
  EXPECT_EQ(Count(run, "vous deviez trouver"), 1u);
  EXPECT_EQ(Count(run, "Indiquez la danse"), 2u) << "the question again after the dance shown";
  // The error circles: the trial number where the flower was, in the colour of its result.
  auto mark = [&](int t) {
    const std::string x = std::to_string(std::lround(f[t].x) - 4), y = std::to_string(std::lround(f[t].y) - 4);
    std::string colour;
    for (const auto& e : run.Events("text"))
      if (e.size() >= 4 && e[3] == std::to_string(t) && std::abs(std::stoi(e[0]) - std::stoi(x)) <= 1 &&
          std::abs(std::stoi(e[1]) - std::stoi(y)) <= 1)
        colour = e[2];
    return colour;
  };
  EXPECT_EQ(mark(1), "11");  // right at once: light cyan, no circle
  EXPECT_EQ(mark(2), "5");   // at the second try: magenta, dotted circle
  EXPECT_EQ(mark(3), "4");   // missed: red, thick dotted circle
  EXPECT_EQ(Count(run, "changement d'heure"), 1u);
  EXPECT_EQ(Count(run, "changement d'orientation"), 1u);
  for (const char* name : {"shown", "marks", "turned"})
    socialetest::WritePng(socialetest::SnapshotPath(std::string("inform_") + name), run.Snap(name));
}

// "Danser pour informer" says what to press: a key line naming the arrows, ENTREE and ESC, whole on the
// screen of every display and clear of every other text of the exercise and of the panels' frames
// round them (7 pixels), the terrain's letters and the counter included.
TEST(SocialDance, DanceToInformHasAKeyLineClearOfTheRest) {
  for (const std::string display : {"vga", "cga", "hercules"}) {
    const harness::Run run = RunSociale({.script = ToSocialMenu + Choose(5) + "until Indiquez la danse\nwait 300\n"
                                                   "key ENTER\nwait 3000\nsnap answered\nend\n",
                                         .config = Plain, .display = display});
    const harness::Run::Picture p = run.Snap("answered");
    ASSERT_GT(p.width, 0) << display;
    const int title = apivoltest::Find(run, "text", "DANSER POUR INFORMER");
    const int keys = apivoltest::Find(run, "text", "ENTREE)", title);
    ASSERT_GT(keys, title) << display;
    const std::vector<std::string> k = harness::SplitTabs(run.trace[keys]);
    EXPECT_NE(k[6].find("(ESC)"), std::string::npos) << k[6];
    auto chars = [](const std::string& t) {
      int n = 0;
      for (unsigned char c : t) n += (c & 0xC0) != 0x80;
      return n;
    };
    const int kx = std::stoi(k[3]), ky = std::stoi(k[4]);
    const int x1 = kx - 3, y1 = ky - 3, x2 = kx + 8 * chars(k[6]) + 3, y2 = ky + 10;
    EXPECT_GE(x1, 0) << display;
    EXPECT_LT(x2, p.width) << display;
    EXPECT_LT(y2, p.height) << display;
    for (size_t i = title; i < run.trace.size(); ++i) {
      const std::vector<std::string> t = harness::SplitTabs(run.trace[i]);
      if (i == static_cast<size_t>(keys) || t.size() < 7 || t[2] != "text" || t[5] == "0") continue;
      const int tx = std::stoi(t[3]), ty = std::stoi(t[4]), tw = 8 * chars(t[6]);
      const bool apart = tx + tw - 1 + 7 < x1 || x2 < tx - 7 || ty + 7 + 7 < y1 || y2 < ty - 7;
      EXPECT_TRUE(apart) << display << ": \"" << t[6] << "\" at " << tx << "," << ty;
    }
    socialetest::WritePng(socialetest::SnapshotPath("inform_keys_" + display), p);
  }
}

// The chart of "Danser pour informer" shows the sixteen dances alone: inside its frame the screen has
// ink exactly where the chart's bitmap (enrond.bin, as adapte draws it) has a dot, and nowhere else, on
// CGA too, where the hive picture stood in the chart's rectangle while adapte made it. Only the pointer,
// an 8 x 8 glyph on a cell, differs.
TEST(SocialDance, TheChartShowsTheDancesAloneWithoutTheHivesLines) {
  struct Display {
    const char* name;
    int chartX;  // where the chart stands on the screen
  };
  for (const Display& d : {Display{"vga", 45}, Display{"cga", 12}}) {
    const harness::Run run = RunSociale({.script = ToSocialMenu + Choose(5) + "until Indiquez la danse\nwait 300\nsnap chart\nend\n",
                                         .config = Plain, .display = d.name});
    const harness::Run::Picture p = run.Snap("chart");
    ASSERT_GT(p.width, 0) << d.name;
    const std::string bitmap = harness::ReadFile(socialetest::Installed(d.name).dir + "/enrond.bin");
    // Dot (x, y) of adapte's screen: row y - 4 of the bitmap, bit 7 of byte x / 8 ... (rows of 40 bytes
    // from offset 133).
    auto dot = [&](int x, int y) {
      const size_t at = 133 + 40 * static_cast<size_t>(y - 4) + (x + 7) / 8 - 1;
      const int k = 8 * ((x + 7) / 8) - x;
      return at < bitmap.size() && x >= 1 && (static_cast<uint8_t>(bitmap[at]) >> k & 1);
    };
    int differ = 0;
    for (int y = 11; y <= 117; ++y)
      for (int x = 1; x <= 114; ++x) differ += (p.At(d.chartX + x, 17 + y - 10) != 0) != dot(x, y);
    EXPECT_LE(differ, 64) << d.name;
    socialetest::WritePng(socialetest::SnapshotPath(std::string("inform_chart_") + d.name), p);
  }
}

// On CGA (and Hercules) every flower colour is the background's: the mark of a trial missed twice is
// drawn in the ink all the same, its number and its thick dotted circle in sight on the terrain.
TEST(SocialDance, OnCgaTheMarkOfAMissedTrialIsInSight) {
  // With the seed of the tests the first flower's dance is not the chart cell under the pointer.
  const harness::Run run = RunSociale(
      {.script = ToSocialMenu + Choose(5) + "until Indiquez la danse\nwait 300\nkey ENTER\nwait 2000\nkey ENTER\n" +
                 "until vous deviez trouver\nwait 500\nkey SPACE\nuntil Indiquez la danse\nwait 500\nsnap marked\n" +
                 "key ESC\nuntil Pour QUITTER\nkey O\nuntil EXPERIENCES SUR LA VIE SOCIALE\nend\n",
       .config = Plain, .display = "cga"});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  // The trial number: the last "1" written on the terrain (right of the comb picture).
  int x = -1, y = -1;
  std::string colour;
  for (const auto& e : run.Events("text"))
    if (e.size() >= 4 && e[3] == "1" && std::stoi(e[0]) > 140) x = std::stoi(e[0]), y = std::stoi(e[1]), colour = e[2];
  ASSERT_GE(x, 0);
  EXPECT_NE(colour, "0");
  const harness::Run::Picture p = run.Snap("marked");
  ASSERT_EQ(p.width, 320);
  int ink = 0;
  for (int row = y; row < y + 8; ++row)
    for (int col = x; col < x + 8; ++col) ink += p.At(col, row) != 0;
  EXPECT_GT(ink, 5);
  socialetest::WritePng(socialetest::SnapshotPath("inform_cga_marked"), p);
}

// Script lines that put the flower with the mouse at (x, y) and validate it.
std::string PlaceWithMouse(int x, int y) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + "\nwait 200\nclick left\n";
}

// Where a dance seen in a series of snapshots tells the flower to be, with the sun straight up, as
// placing scripts: right (70 pixels from the hive along the run, in the sense the bee runs it) and
// wrong (the other way). The round dance has no run: beside the hive is right, away from it wrong.
struct Places {
  std::string right, wrong;
};
Places PlacesOf(const std::vector<Spot>& bee) {
  // The middle of the dance, and the run: the line through it that most of the bee's places lie near
  // (the run swings a few pixels to each side of it; the returns leave it).
  Spot mid{0, 0};
  for (const Spot& s : bee) mid.x += s.x / bee.size(), mid.y += s.y / bee.size();
  double line = 0;
  int most = 0;
  for (int degrees = 0; degrees < 180; degrees += 3) {
    const double a = degrees * M_PI / 180;
    int near = 0;
    for (const Spot& s : bee) near += std::abs((s.x - mid.x) * std::sin(a) - (s.y - mid.y) * std::cos(a)) < 5;
    if (near > most) most = near, line = a;
  }
  double spread = 0;
  for (const Spot& s : bee) spread = std::max(spread, std::hypot(s.x - mid.x, s.y - mid.y));
  if (spread < 14) return {PlaceWithMouse(HiveScreenX, HiveScreenY - 10), PlaceWithMouse(HiveScreenX + 70, HiveScreenY)};
  const double ux = std::cos(line), uy = std::sin(line);
  int along = 0;
  auto off = [&](const Spot& p) { return std::abs((p.x - mid.x) * uy - (p.y - mid.y) * ux); };
  for (size_t i = 1; i < bee.size(); ++i)
    if (off(bee[i]) < 6 && off(bee[i - 1]) < 6) {
      const double step = (bee[i].x - bee[i - 1].x) * ux + (bee[i].y - bee[i - 1].y) * uy;
      along += step > 0 ? 1 : step < 0 ? -1 : 0;
    }
  const double a = along >= 0 ? line : line + M_PI;
  const int dx = static_cast<int>(std::lround(70 * std::cos(a)));
  const int dy = static_cast<int>(std::lround(70 * std::sin(a) * 0.775));
  return {PlaceWithMouse(HiveScreenX + dx, HiveScreenY + dy), PlaceWithMouse(HiveScreenX - dx, HiveScreenY - dy)};
}

const std::string ToFindTheFlower = ToSocialMenu + Choose(6) + "until indique par cette danse.\n";
// From a dance being played to the pointing.
const std::string ToPlace = "wait 1000\nkey SPACE\nuntil et ENTREE.\nwait 300\n";

// The places for the dance that `script` has just started to play, from a run that watches it.
Places PlacesForDanceAfter(const std::string& script, const std::string& name) {
  const harness::Run look = RunSociale({.script = script + Series("d", 45, 200) + "end\n", .config = Plain});
  harness::Run::Picture trail;
  const std::vector<Spot> bee = TrackBee(look, "d", 45, trail);
  socialetest::WritePng(socialetest::SnapshotPath(name), trail);
  EXPECT_GE(bee.size(), 40u) << look.stderrText;
  return PlacesOf(bee);
}

TEST(SocialDance, FindTheFlowerByTheDirectionOfTheRunWithASecondChance) {
  const std::string toDance = ToFindTheFlower;
  const Places p = PlacesForDanceAfter(toDance, "find_dance");
  const std::string &right = p.right, &wrong = p.wrong, &toPlace = ToPlace;
  // Wrong, the dance again, right; then the next dance answered twice at that same place, which is
  // wrong for it: the dance of that place is shown.
  const std::string script = toDance + toPlace + wrong + "wait 2500\nkey SPACE\nuntil et ENTREE.\nwait 300\n" + right +
                             "wait 2500\nuntil indique par cette danse.\n" + toPlace + "key ENTER\nwait 2500\n" +
                             "key SPACE\nuntil et ENTREE.\nwait 300\nkey ENTER\n"
                             "until votre fleur\nwait 2000\nsnap watch\nkey ESC\nuntil Pour QUITTER\nkey O\n"
                             "until EXPERIENCES SUR LA VIE SOCIALE\nend\n";
  const harness::Run run = RunSociale({.script = script, .config = Plain});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  // Each count blinks ten times.
  EXPECT_EQ(Count(run, "Echecs:1"), 10u) << "the wrong sense";
  EXPECT_EQ(Count(run, "Succès:1"), 10u) << "the run's sense, at the second try";
  EXPECT_EQ(Count(run, "Succès:2"), 0u);
  EXPECT_EQ(Count(run, "Echecs:3"), 10u) << "the second dance missed twice";
  EXPECT_EQ(Count(run, "à votre fleur"), 1u) << "the dance of the pupil's flower after the second miss";
  socialetest::WritePng(socialetest::SnapshotPath("find_watch"), run.Snap("watch"));
}

TEST(SocialDance, FindTheFlowerChangesTheHourAfterTheThirdFlowerFound) {
  // Three dances found at once, each watched first to learn its direction.
  std::string script = ToFindTheFlower;
  for (int dance = 1; dance <= 3; ++dance) {
    const Places p = PlacesForDanceAfter(script, "find_level" + std::to_string(dance));
    script += ToPlace + p.right + "wait 2500\n";
    if (dance < 3) script += "until indique par cette danse.\n";
  }
  const harness::Run run = RunSociale(
      {.script = script + "until changement d'heure\nsnap level4\nwait 100\nkey SPACE\nuntil indique par cette danse.\n"
                          "wait 300\nkey ESC\nuntil et ENTREE.\nwait 300\nkey ESC\nuntil Pour QUITTER\nkey O\n"
                          "until EXPERIENCES SUR LA VIE SOCIALE\nend\n",
       .config = Plain});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(Count(run, "Succès:3"), 10u);
  EXPECT_EQ(Count(run, "Echecs:1"), 0u);
  EXPECT_EQ(Count(run, "changement d'heure"), 1u);
  const int third = apivoltest::Find(run, "text", "Succès:3");
  const int change = apivoltest::Find(run, "text", "changement d'heure");
  EXPECT_GT(change, third);
  // The new hour is drawn with the sun, although it is not shown at all times.
  int labels = 0;
  for (int i = change; i < static_cast<int>(run.trace.size()); ++i) {
    const auto f = harness::SplitTabs(run.trace[i]);
    if (f.size() >= 7 && f[2] == "text" && f[6].rfind("à ", 0) == 0 && f[6] != "à 12 h") ++labels;
  }
  EXPECT_GE(labels, 1);
  socialetest::WritePng(socialetest::SnapshotPath("find_level4"), run.Snap("level4"));
}

}  // namespace

namespace {

class SocialDanceOnDisplay : public ::testing::TestWithParam<std::string> {};

// On the reduced displays: a chart answer with its counter (on CGA both counters labelled once the
// blinking is over), the way out, and a dance for a placed flower.
TEST_P(SocialDanceOnDisplay, TheExercisesRunWithTheDisplaysOwnPictures) {
  const std::string display = GetParam();
  const harness::Run run = RunSociale(
      {.script = ToSocialMenu + Choose(5) + "until Indiquez la danse\nwait 300\nkey ENTER\nwait 3000\nsnap score\n"
                 "key ESC\nuntil Pour QUITTER\nkey O\nuntil EXPERIENCES SUR LA VIE SOCIALE\nwait 100\n"
                 "key UP\nkey ENTER\nuntil ACTIONS\nwait 100\nkey ENTER\nuntil Placez la fleur\nwait 200\nkey UP\nkey UP\n"
                 "key ENTER\nuntil Observez la danse\nwait 2000\nsnap dance\nkey SPACE\nuntil Placez la fleur\n"
                 "wait 200\nkey ESC\nuntil ACTIONS\nwait 100\nkey ESC\nuntil Pour QUITTER\nkey O\n"
                 "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\nkey ESC\nuntil Pour QUITTER\nkey O\n",
       .config = Plain,
       .display = display});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  // One answer, blinked five times; on CGA both counters then stand written again with their labels.
  const bool cga = display == "cga";
  EXPECT_EQ(Count(run, "Succès:1") + Count(run, "Echecs:1"), cga ? 11u : 10u);
  if (cga) {
    const harness::Run::Picture score = run.Snap("score");
    for (const char* label : {"Succès:", "Echecs:"}) {
      std::vector<std::string> last;
      for (const auto& t : run.Events("text"))
        if (t.size() >= 4 && t[3].rfind(label, 0) == 0) last = t;
      ASSERT_FALSE(last.empty()) << label;
      // Every character of it has ink in the picture taken after the blink.
      const int x = std::stoi(last[0]), y = std::stoi(last[1]);
      for (int c = 0; c < 7; ++c) {
        int ink = 0;
        for (int row = y; row < y + 8; ++row)
          for (int col = x + 8 * c; col < x + 8 * c + 8; ++col) ink += score.At(col, row) != 0;
        EXPECT_GT(ink, 3) << label << " character " << c;
      }
    }
  }
  for (const char* name : {"score", "dance"})
    socialetest::WritePng(socialetest::SnapshotPath(display + "_" + name), run.Snap(name));
}

INSTANTIATE_TEST_SUITE_P(Displays, SocialDanceOnDisplay, ::testing::Values("cga", "hercules"),
                         [](const auto& info) { return info.param; });

}  // namespace

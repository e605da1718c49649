// "Faire varier la distance" run headless: the dance of the flower on the ruler, points placed and
// removed on the graph, the curve over them with the gap shaded and the error, and the curve reading.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "dance_period.h"
#include "social_curve_fixture.h"
#include "sociale_fixture.h"

namespace {

using namespace curvetest;
using socialetest::Choose;
using socialetest::RunSociale;
using socialetest::SnapshotPath;
using socialetest::ToSocialMenu;

// From the module menu to the ruler, its key panel on the screen and the flower ready to move.
const std::string ToRuler = ToSocialMenu + Choose(3) + "until (ESC) pour QUITTER\nwait 200\n";

// A key for the pointer, with time for it to be taken alone (no key waiting at the next round).
std::string Key(const std::string& key, int times = 1) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += "key " + key + "\nwait 100\n";
  return lines;
}
// A point of the graph placed (or removed) with the mouse at design x, y (the screen's pixels on EGA).
std::string PointAtMouse(int x, int y) {
  return "wait 100\nmouse " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\nkey ENTER\n";
}
const std::string StartPoints = "key P\nuntil (ESC)-fini\nwait 200\n";
const std::string EndPoints = "wait 100\nkey C\nuntil (ESC) pour QUITTER\nwait 200\n";

TEST(DistanceCurve, TheRoundDanceBelowTwoTenthsOfAKilometreAndTheWaggleDanceFromThere) {
  // From 0.5 km three steps left: 0.2 km, the waggle dance straight up; one more: 0.1 km, the round dance.
  const auto watch = [](const std::string& name) {
    return "key ENTER\nuntil Observez\n" + SnapSeries(name, 80, 60) + "key SPACE\nuntil (ESC) pour QUITTER\nwait 200\n";
  };
  const auto run = RunSociale(
      {.script = ToRuler + "snap still\n" + Key("LEFT", 3) + watch("waggle") + Key("LEFT") + watch("round") + "end\n"});
  ASSERT_EQ(run.exitCode, 124);
  // The figure of eight straight up spreads its two returns to the sides of the run, wider than it is
  // high; the round dance keeps to a small circle, as high as it is wide.
  const DanceArea waggle = DanceExtent(run, "still", "waggle", 80), round = DanceExtent(run, "still", "round", 80);
  EXPECT_GT(waggle.width, waggle.height + 10) << waggle.width << " x " << waggle.height;
  EXPECT_NEAR(round.width, round.height, 4) << round.width << " x " << round.height;
  EXPECT_GT(round.height, 20);
  EXPECT_LE(round.height, 40);
}

// Where the dancing bee is in each picture NAMEi of a series, and when it was taken: the middle of
// what differs on the comb from the picture `still` taken before the dance.
std::vector<danceperiod::Spot> BeeSpots(const harness::Run& run, const std::string& still, const std::string& name) {
  const harness::Run::Picture a = run.Snap(still);
  std::vector<danceperiod::Spot> spots;
  for (const auto& line : run.trace) {
    const std::vector<std::string> f = harness::SplitTabs(line);
    if (f.size() < 4 || f[2] != "snap" || f[3].rfind(name, 0) != 0) continue;
    const harness::Run::Picture b = run.Snap(f[3]);
    const danceperiod::Difference bee = danceperiod::CombDifference(a.rgb, b.rgb, a.width);
    if (bee.count > 0) spots.push_back({std::stod(f[0]), bee.x, bee.y});
  }
  return spots;
}

TEST(DistanceCurve, TheDanceBeatsAtTheRateOfItsCurveAtEveryDistance) {
  // A tour is one waggle run and the return: the figure of eight is two tours, and the curve gives
  // 2 x TurnsFor(km) tours in 30 seconds (11.2 at 0.5 km, 7.4 at 1.5 km, 5.2 at 3 km). A picture after
  // every step of the dance, for a little more than two figures.
  struct Case {
    int rightSteps;
    double km, toursIn30s;
  };
  const Case cases[] = {{0, 0.5, 11.2}, {10, 1.5, 7.4}, {25, 3.0, 5.2}};
  std::string script = ToRuler + "snap still\n";
  int moved = 0;
  for (const Case& c : cases) {
    const int figureMs = static_cast<int>(2 * 30000 / c.toursIn30s);
    script += Key("RIGHT", c.rightSteps - moved) + "key ENTER\nuntil Observez\nwait 500\n" +
              SnapSeries("d" + std::to_string(c.rightSteps) + "_", 2 * figureMs / 60 + 20, 40) +
              "key SPACE\nuntil (ESC) pour QUITTER\nwait 200\n";
    moved = c.rightSteps;
  }
  const auto run = RunSociale({.script = script + "end\n"});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  for (const Case& c : cases) {
    const auto spots = BeeSpots(run, "still", "d" + std::to_string(c.rightSteps) + "_");
    const double figureMs = 2 * 30000 / c.toursIn30s;
    const double period = danceperiod::RepeatMs(spots, 0.3 * figureMs, 1.3 * figureMs);
    ASSERT_GT(period, 0) << c.km << " km: " << spots.size() << " pictures";
    EXPECT_NEAR(2 * 30000 / period, c.toursIn30s, 0.05 * c.toursIn30s) << c.km << " km: " << period << " ms a figure";
  }
}

TEST(DistanceCurve, PointsArePlacedAndRemovedAndPointsOnTheCurveGiveNoError) {
  // The curve's first four vertices (0.1, 0.5, 1 and 1.5 km), and a stray point placed and taken away.
  const std::string script = ToRuler + StartPoints + PointAtMouse(305, 118) + PointAtMouse(325, 188) +
                             PointAtMouse(350, 210) + PointAtMouse(375, 226) + PointAtMouse(450, 150) + EndPoints +
                             "snap stray\n" + StartPoints + PointAtMouse(450, 150) + EndPoints + "snap removed\n" +
                             "key S\nuntil la courbe, confirmez\nwait 100\nsnap compared\nkey N\n" +
                             "until (ESC) pour QUITTER\nwait 200\nkey ESC\nuntil la touche O\nwait 100\nkey O\n" +
                             "until EXPERIENCES SUR LA VIE SOCIALE\nend\n";
  const auto run = RunSociale({.script = script});
  ASSERT_EQ(run.exitCode, 124);
  // The stray point's yellow square, and then black where it stood.
  EXPECT_EQ(CountColour(run.Snap("stray"), Yellow, 447, 147, 451, 151), 25);
  EXPECT_EQ(CountColour(run.Snap("removed"), Yellow, 447, 147, 451, 151), 0);
  EXPECT_EQ(CountColour(run.Snap("removed"), Yellow, 302, 115, 306, 119), 25);
  // The four points lie on the curve.
  EXPECT_TRUE(run.Shows("0% d'erreur"));
  // The curve itself is drawn over the graph, white and thick, as far as 6 km.
  EXPECT_GT(CountColour(run.Snap("compared"), White, 560, 250, 600, 270), 60);
  // Declining the reading goes back to the ruler; ESC and O back to the module menu.
  EXPECT_GE(FindLine(run, "text", "EXPERIENCES SUR LA VIE SOCIALE", FindLine(run, "text", "0% d'erreur")), 0);
}

TEST(DistanceCurve, TheGapBetweenThePupilsLineAndTheCurveIsShadedWithTheError) {
  // A line above the curve near the hive, below it farther away.
  const std::string script = ToRuler + StartPoints + PointAtMouse(300, 160) + PointAtMouse(400, 200) +
                             PointAtMouse(500, 275) + PointAtMouse(590, 250) + EndPoints +
                             "key S\nuntil la courbe, confirmez\nwait 100\nsnap gap\nend\n";
  const auto run = RunSociale({.script = script});
  ASSERT_EQ(run.exitCode, 124);
  const harness::Run::Picture gap = run.Snap("gap");
  socialetest::WritePng(SnapshotPath("curve_gap"), gap);
  // Solid light cyan where the pupil's line runs above the curve, dotted yellow where it runs below.
  EXPECT_GT(CountColour(gap, LightCyan, 300, 100, 420, 300), 800);
  EXPECT_GT(CountColour(gap, Yellow, 450, 230, 600, 290), 200);
  const int shown = FindLine(run, "text", "% d'erreur");
  ASSERT_GE(shown, 0);
  EXPECT_EQ(FindLine(run, "text", "\t0% d'erreur"), -1);
}

TEST(DistanceCurve, TheFiftyFirstPointIsRefusedUntilOneIsTakenAway) {
  std::string points;
  for (int i = 0; i < 51; ++i) points += PointAtMouse(305 + 5 * i, 120 + (i % 7) * 20);
  const std::string script = ToRuler + StartPoints + points + "until 50 points au plus\nwait 200\nsnap full\nkey SPACE\n" +
                             PointAtMouse(305, 120) + PointAtMouse(560, 260) + EndPoints +
                             "key S\nuntil la courbe, confirmez\nwait 100\nend\n";
  const auto run = RunSociale({.script = script});
  ASSERT_EQ(run.exitCode, 124);
  // Told once; after one point is taken away, another one is placed, and the curve compares 50 points.
  int told = 0;
  for (int at = FindLine(run, "text", "50 points au plus"); at >= 0; at = FindLine(run, "text", "50 points au plus", at + 1))
    ++told;
  EXPECT_EQ(told, 1);
  EXPECT_EQ(CountColour(run.Snap("full"), Yellow, 555, 125, 561, 131), 0);
  EXPECT_GE(FindLine(run, "text", "% d'erreur"), 0);
}

// A seed whose first number drawn asks for a flower at 2.3 km (the reading draws its ten distances
// first of all): Random(50) gives the high part of the next seed x 50 (dos.h).
uint32_t SeedAsking2Point3Km() {
  for (uint32_t s = 1;; ++s)
    if (((static_cast<uint64_t>(s * 1664525u + 1013904223u) * 50) >> 32) == 20) return s;
}

TEST(CurveReading, AnswersInsideAndOutsideTheToleranceThenTheSecondHalfAndTheFillInText) {
  const std::string script =
      ToRuler + "key S\nuntil la courbe, confirmez\nwait 100\nkey O\nuntil km?\nwait 200\nsnap question\n"
      // 2.3 km: 6.12 turns, 4.2 is out of the 30 %, 4.3 within.
      "type 4.2\nkey ENTER\nuntil Echecs:1\ntype 4.3\nkey ENTER\nuntil Succ\n"
      // Twice wrong: the answer and the right one, until a key.
      "wait 2000\ntype 0\nkey ENTER\nuntil Echecs:2\ntype 0.5\nkey ENTER\nuntil En fait\nwait 1000\nsnap corrected\n"
      "key SPACE\n"
      // A letter is not taken; nothing typed is not judged, the same question stays; S offers the
      // second half.
      "wait 200\ntype X\nkey ENTER\nwait 300\nkey S\nuntil de la lecture de\nwait 100\nkey O\n"
      "until Quelle distance\nwait 200\nsnap distance\ntype 9\nkey ENTER\nuntil Echecs:4\ntype 9\nkey ENTER\n"
      "until En fait\nwait 1000\nkey SPACE\nwait 200\nkey S\nuntil trous sur\nwait 100\nkey O\nuntil quitter\nend\n";
  const auto run = RunSociale({.script = script, .env = {{"APIVOL_SEED", std::to_string(SeedAsking2Point3Km())}}});
  ASSERT_EQ(run.exitCode, 124);
  ASSERT_TRUE(run.Shows("2,3 km?")) << "the first question is drawn first after the start";
  const int wrong = FindLine(run, "text", "Echecs:1"), right = FindLine(run, "text", "Succès:1");
  ASSERT_GE(wrong, 0);
  EXPECT_GT(right, wrong);
  // The answer typed and the right one in the form of the graph's labels ("0,5 1 1,5"), as every
  // number of the reading: a decimal comma, never a point.
  EXPECT_TRUE(run.Shows("Répondu:0,5 t."));
  const int reading = FindLine(run, "text", "LECTURE D'UNE COURBE");
  ASSERT_GE(reading, 0);
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  int tenths = 0;  // the questions and the right answers, each with its tenth after a comma
  for (const TextLine& l : TextsBetween(run, reading, FindLine(run, "text", "trous sur", reading))) {
    for (size_t i = 0; i + 1 < l.text.size(); ++i)
      EXPECT_FALSE((digit(l.text[i]) && l.text[i + 1] == '.') || (l.text[i] == '.' && digit(l.text[i + 1])))
          << "\"" << l.text << "\"";
    if (l.text.ends_with(" km?") || l.text.ends_with(" tours?") || l.text.starts_with("En fait ")) {
      const size_t comma = l.text.find(',');
      EXPECT_TRUE(comma != std::string::npos && comma > 0 && digit(l.text[comma - 1]) && digit(l.text[comma + 1]))
          << "\"" << l.text << "\"";
      ++tenths;
    }
  }
  EXPECT_GE(tenths, 4);
  // Not judged: the third failure is the first of the second half.
  const int second = FindLine(run, "text", "Quelle distance");
  const int third = FindLine(run, "text", "Echecs:3");
  const int fourth = FindLine(run, "text", "Echecs:4");
  EXPECT_LT(third, second);
  EXPECT_GT(fourth, second);
  EXPECT_TRUE(run.Shows("Répondu:9 km"));
  for (const auto& t : run.Events("text")) EXPECT_NE(t[3], "X") << "the letter written in the answer field";
  EXPECT_TRUE(run.Shows("Tapez le nombre"));
  EXPECT_TRUE(run.Shows("puis ENTREE"));
  socialetest::WritePng(SnapshotPath("curve_reading"), run.Snap("corrected"));
  // The fill-in text on the curve in the exercise runner.
  bool ranFillIn = false;
  for (const auto& e : run.Events("exec")) ranFillIn |= e.size() >= 2 && e[1].find("INTCOURB.EXO") != std::string::npos;
  EXPECT_TRUE(ranFillIn);
}

// The answer shown after a second wrong answer ("Répondu:", "En fait "): a key typed while it stands,
// at once or late, goes on to the next question; a key typed before it came (while the failure
// blinked) does not answer it, and the answer stays.
TEST(CurveReading, AKeyTypedWhileTheRightAnswerIsShownGoesOn) {
  struct Timing {
    bool beforeShown;  // typed while "Echecs:2" blinks, before the answer is shown
    int afterMs;
  };
  for (const Timing& t : {Timing{false, 0}, Timing{false, 300}, Timing{false, 1500}, Timing{false, 5000},
                          Timing{true, 200}, Timing{true, 1200}}) {
    const std::string wait = "wait " + std::to_string(t.afterMs) + "\n";
    std::string script = ToRuler + "key S\nuntil la courbe, confirmez\nwait 100\nkey O\nuntil km?\nwait 200\n"
                         "type 0\nkey ENTER\nuntil Echecs:1\ntype 0\nkey ENTER\nuntil Echecs:2\n";
    if (t.beforeShown) script += wait + "key SPACE\nuntil En fait\nwait 3000\nend\n";
    else script += "until En fait\n" + wait + "key SPACE\nuntil Nombre de tours\nend\n";
    const auto run = RunSociale({.script = script});
    const std::string when = std::string(t.beforeShown ? "before" : "after") + " " + std::to_string(t.afterMs) + " ms";
    // 125: the key was dropped and the answer still waited when the run fell idle.
    ASSERT_EQ(run.exitCode, 124) << when;
    const int shown = FindLine(run, "text", "En fait ");
    ASSERT_GE(shown, 0) << when;
    EXPECT_EQ(FindLine(run, "text", "Nombre de tours", shown) >= 0, !t.beforeShown) << when;
  }
}

// The kilometre labels of the ruler and of the graph's distance axis, as written: the halves as "0,5",
// "1,5", ... where half a kilometre leaves room for them (EGA: 40 and 25 pixels), the whole kilometres
// alone where it does not (CGA: 20 and 12); never ".5"; a gap of a character at least between labels.
TEST(DistanceCurve, TheKilometresAreLabelledWithTheirValueAndTheLabelsStandApart) {
  struct Scale {
    const char* display;
    int rulerY, graphY;  // the rows of the labels
    bool halves;
  };
  for (const Scale& c : {Scale{"vga", 51, 303, true}, Scale{"cga", 32, 175, false}}) {
    const auto run = RunSociale({.script = ToRuler + "end\n", .display = c.display});
    std::vector<std::string> expected;
    for (int i = 0; i <= 12; ++i)
      if (c.halves || i % 2 == 0) expected.push_back(std::to_string(i / 2) + (i % 2 ? ",5" : ""));
    const int title = FindLine(run, "text", "FAIRE VARIER");
    const int keys = FindLine(run, "text", "Les fl", title);
    for (const int row : {c.rulerY, c.graphY}) {
      std::vector<TextLine> labels;
      for (const TextLine& l : TextsBetween(run, title, keys))
        if (l.y == row && l.text != " Km") labels.push_back(l);
      std::vector<std::string> texts;
      for (const TextLine& l : labels) texts.push_back(l.text);
      EXPECT_EQ(texts, expected) << c.display << " row " << row;
      for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE(labels[i].x - (labels[i - 1].x + labels[i - 1].w), 8)
            << c.display << " \"" << labels[i - 1].text << "\" and \"" << labels[i].text << "\"";
    }
    EXPECT_FALSE(run.Shows(".5")) << c.display;
  }
}

// The forms of a number a pupil types are numbers: with a comma or a point, without the digits on one
// side of it. The first question (2.3 km, 6.12 turns) is judged on each: right within 30 %, wrong out
// of it, never left unjudged.
TEST(CurveReading, AnswersWithACommaOrAPointAtEitherEndAreJudged) {
  struct Form {
    const char* typed;
    const char* verdict;
  };
  for (const Form& f : {Form{"6,1", "Succès:1"}, Form{"6.", "Succès:1"}, Form{"6,", "Succès:1"},
                        Form{".5", "Echecs:1"}, Form{",5", "Echecs:1"}, Form{"5,0", "Succès:1"}}) {
    const std::string script = ToRuler + "key S\nuntil la courbe, confirmez\nwait 100\nkey O\nuntil km?\nwait 200\n"
                               "type " + std::string(f.typed) + "\nkey ENTER\nuntil " + f.verdict + "\nend\n";
    const auto run = RunSociale({.script = script, .env = {{"APIVOL_SEED", std::to_string(SeedAsking2Point3Km())}}});
    EXPECT_EQ(run.exitCode, 124) << f.typed << " is judged " << f.verdict;
  }
}

// On CGA's 320 x 200 screen: the ruler's keys stand over the comb picture, clear of the graph and of its
// labels; the small hive stands on the ruler beside the flower, not over the title; the labels of the
// turns, right-aligned before their ticks, stand on a ground of their own that keeps the comb
// picture's lines off them; the panels of the dance and the questions to go on or to leave leave the
// graph as it was. The reading, in the two-colour mode's 640 columns, has its question at the left of
// the graph, off the grid and its labels.
TEST(DistanceCurve, OnCgaTheKeysTheHiveTheGraphsLabelsThePanelsAndTheReadingsQuestionStandApart) {
  const std::string script = ToSocialMenu + Choose(3) + "until voir danser\nwait 200\nsnap ruler\n" +
                             "key RIGHT\nwait 100\nkey RIGHT\nwait 100\nkey ENTER\nuntil Observez la\nwait 1500\n"
                             "snap watch\nkey SPACE\nuntil voir danser\nwait 200\nkey ESC\nuntil la touche O\n"
                             "wait 200\nsnap quit\nkey N\nuntil voir danser\nwait 200\nkey S\nuntil la touche O\n"
                             "wait 200\nsnap goon\nkey O\nuntil quitter\nwait 500\nsnap reading\nkey ESC\n"
                             "until la touche O\nwait 100\nkey O\nuntil EXPERIENCES SUR LA VIE SOCIALE\nend\n";
  const auto run = RunSociale({.script = script, .display = "cga"});
  ASSERT_EQ(run.exitCode, 124);
  const harness::Run::Picture ruler = run.Snap("ruler"), reading = run.Snap("reading");
  ASSERT_EQ(ruler.width, 320);
  ASSERT_EQ(reading.width, 640);

  const int title = FindLine(run, "text", "FAIRE VARIER");
  const int keys = FindLine(run, "text", "Les fl", title);
  const int keysEnd = FindLine(run, "text", "QUITTER", keys);
  ASSERT_GT(keys, title);
  ASSERT_GT(keysEnd, keys);
  for (const TextLine& l : TextsBetween(run, title, keys))
    EXPECT_EQ(CoveredLetter(ruler, l), -1) << "\"" << l.text << "\" at " << l.x << "," << l.y;
  for (const TextLine& l : TextsBetween(run, keys, keysEnd + 1)) EXPECT_LE(l.x + l.w, 126) << l.text;

  // The dotted grid in the graph's inside (right of the labels, above the axis), drawn in the ink:
  // blue is the background here.
  EXPECT_GE(CountColour(ruler, White, 160, 60, 300, 160) + CountColour(ruler, 0x55FFFF, 160, 60, 300, 160), 100);
  // The hive (x 38) on the ruler (y 26): its pixels in the rows just above the ruler.
  EXPECT_GE(CountColour(ruler, White, 38, 18, 46, 23) + CountColour(ruler, 0x55FFFF, 38, 18, 46, 23), 10);

  // The labels 0 to 20 of the turns (the axis at x 150, its ticks from x 145): white on black from two
  // pixels before them to their end, which comes before the ticks.
  int labels = 0;
  for (const TextLine& l : TextsBetween(run, title, keys)) {
    if (l.x < 120 || l.x > 150 || l.y < 40 || l.y > 170 || !std::isdigit(static_cast<unsigned char>(l.text.back())))
      continue;
    ++labels;
    EXPECT_LE(l.x + l.w, 145) << "label " << l.text;
    int stray = 0;
    for (int y = l.y; y < l.y + 7; ++y)  // the figures' rows (the font's eighth row is blank)
      for (int x = l.x - 2; x < l.x + l.w; ++x) stray += ruler.At(x, y) != Black && ruler.At(x, y) != White;
    EXPECT_EQ(stray, 0) << "label " << l.text;
  }
  EXPECT_EQ(labels, 11);

  // The graph and its labels (x 126 on, from the top label (y 51) down to the distance
  // labels) as they were before any panel: the dance's panel and the two questions stand elsewhere.
  for (const char* name : {"watch", "quit", "goon"}) {
    const harness::Run::Picture p = run.Snap(name);
    ASSERT_EQ(p.width, 320) << name;
    int changed = 0;
    for (int y = 51; y < 184; ++y)
      for (int x = 126; x < 320; ++x) changed += p.At(x, y) != ruler.At(x, y);
    EXPECT_EQ(changed, 0) << name;
    socialetest::WritePng(SnapshotPath(std::string("cga_") + name), p);
  }

  // The reading: the question's lines end left of the turns' labels (x 278 in 640 columns) and of the
  // "NB tours/30s" title above them; the labels are whole.
  const int reading0 = FindLine(run, "text", "LECTURE D'UNE COURBE");
  const int question = FindLine(run, "text", "Nombre de tours", reading0);
  ASSERT_GT(question, reading0);
  for (const TextLine& l : TextsBetween(run, question, FindLine(run, "text", "puis ENTREE", question) + 1))
    EXPECT_LT(l.x + l.w + 7, 276) << l.text;
  for (const TextLine& l : TextsBetween(run, reading0, question))
    EXPECT_EQ(CoveredLetter(reading, l), -1) << "\"" << l.text << "\" at " << l.x << "," << l.y;
  socialetest::WritePng(SnapshotPath("cga_ruler"), ruler);
  socialetest::WritePng(SnapshotPath("cga_reading"), reading);
}

}  // namespace

// The four-box bench run headless through APIVOL's menus: the flight file of each release, as the
// pupil moves the bait and the boxes, replaces them, paints one, cuts the antennae; the row of boxes
// and papers on EGA, CGA and Hercules, and the bees of a release landing where the flight says.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "experiments_fixture.h"
#include "files.h"
#include "scenes.h"

using apivoltest::RunApivol;
using apivoltest::TextsOf;
using experimentstest::Bench;
using experimentstest::FlightsPlayed;
using experimentstest::IntoModule;
using experimentstest::IntoStep;
using experimentstest::ToExperiments;
using Names = std::vector<std::string>;

namespace {

const std::string BackInModule = "until QUITTER L'EXPERIENCE\n";

harness::Run Play(const std::string& script) {
  return RunApivol({.script = script + "end\n", .env = {{"APIVOL_IDLE", "20"}}});
}

TEST(BoxTestBench, SmellChecksAndExperimentsNameTheBaitAndTheBoxesThatStillSmell) {
  const harness::Run run = Play(
      // Not trained yet: the check finds the bees ignoring the rose.
      ToExperiments(false) + IntoModule(1) + IntoStep(4) + Bench().Place(2).Release().Leave().script +
      BackInModule +
      // Trained ('$'): nothing placed; the rose taken away, its box still smells; a new box in its
      // place smells of nothing; the rose moved with its box.
      "key $\nkey DOWN\nkey ENTER\n" +
      Bench().Release().Place(2).TakeAway().Release().NewBox(2).Release().Place(3).Move(3, 1).Release().Leave().script +
      BackInModule + "key UP\nkey ENTER\n" + Bench().Place(2).Release().Leave().script + BackInModule);
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(FlightsPlayed(run), (Names{"R7.bin", "R7.bin", "R72.bin", "R7.bin", "R71.bin", "R72.bin"}));
  EXPECT_EQ(TextsOf(run, "TEST DE DRESSAGE").size(), 2u);
  EXPECT_EQ(TextsOf(run, "EXPERIMENTER").size(), 1u);
  EXPECT_EQ(TextsOf(run, "Voici quatre boîtes ").size(), 3u);
}

TEST(BoxTestBench, BluePaperTrainsTheBeesAndANewPaperKeepsTheirWay) {
  const harness::Run run = Play(
      ToExperiments(false) + IntoModule(2) + IntoStep(3) +
      // A new paper before any release takes the honey's smell away; then the bees learn the blue
      // paper and go straight to it from the second release on, wherever it stands.
      Bench().PlaceOnBlue().NewBox(2).Release().PlaceOnBlue().Release().Release().NewBox(2).Release().Move(2, 4)
          .Release().Leave().script +
      BackInModule +
      // Leaving the sight module gives the smell module's boxes back their word.
      "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nuntil la touche O\nkey O\nuntil EXPERIENCES\nkey UP\n" +
      IntoModule(1) + IntoStep(4) + Bench().Leave().script + BackInModule);
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(FlightsPlayed(run), (Names{"R7.bin", "R72.bin", "R622.bin", "R622.bin", "R644.bin"}));
  EXPECT_EQ(TextsOf(run, "DRESSER, EXPERIMENTER AU BLEU").size(), 1u);
  EXPECT_EQ(TextsOf(run, "Voici quatre papiers").size(), 1u);
  EXPECT_EQ(TextsOf(run, "Voici quatre boîtes ").size(), 1u);
}

TEST(BoxTestBench, PaintedBoxThatSmelledAloneDrawsTheBeesTwiceAndTwoScentsUndoIt) {
  const harness::Run run = Play(ToExperiments(false) + IntoModule(3) + IntoStep(3) +
                                Bench(6).Paint(3).Place(3).Release().Release().Move(3, 1).Release().Place(4)
                                    .Release().Release().Leave().script +
                                BackInModule + "key ENTER\n" +
                                Bench(6).Paint(3).Place(3).Release().Release().Paint(1).Release().Leave().script +
                                BackInModule);
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  // The jasmine in the painted box 3; again (the bees trained to it); box 3 moved to position 1 with
  // its paint; jasmine also in box 4: two boxes smell, the bees follow the smell again. Then, trained
  // anew, the paint taken to box 1 away from the jasmine of box 3: the flight of the paint at 1 and
  // the scent at 3.
  EXPECT_EQ(FlightsPlayed(run), (Names{"R73.bin", "R633.bin", "R611.bin", "R741.bin", "R741.bin", "R73.bin",
                                       "R633.bin", "R613.bin"}));
  EXPECT_EQ(TextsOf(run, "VUE OU ODORAT").size(), 2u);
}

TEST(BoxTestBench, BeesWithoutAntennaeWanderOnceTheyKnewTheMintAndStillFindTheBluePaper) {
  const harness::Run run = Play(
      ToExperiments(false) + IntoModule(4) + IntoStep(4) +
      // The ablation experiment: the mint found, then the antennae cut; fresh bees find it again.
      Bench().Place(2).Release().Antennae().Release().Antennae().Release().Antennae().Leave().script + BackInModule +
      // Again, the antennae cut before any release: the bees find nothing.
      "key ENTER\n" + Bench().Antennae().Place(2).Release().Leave().script + BackInModule +
      // The shock test on the blue paper: cut first, the bees still learn the paper and go straight
      // to it; fresh bees learn it again, then lose their antennae and still go to it.
      "key DOWN\nkey ENTER\n" +
      Bench().Antennae().PlaceOnBlue().Release().Release().Antennae().Release().Release().Antennae().Release()
          .Leave().script +
      BackInModule);
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(FlightsPlayed(run),
            (Names{"R72.bin", "hesit.bin", "R72.bin", "R7.bin", "R72.bin", "R622.bin", "R72.bin", "R622.bin",
                   "R622.bin"}));
  // Every step of the module starts with intact antennae.
  EXPECT_EQ(TextsOf(run, "Antennes coupées ").size(), 5u);
  EXPECT_EQ(TextsOf(run, "Antennes intactes").size(), 2u);
  EXPECT_FALSE(TextsOf(run, "Prendre ab.dressées").empty());
  EXPECT_EQ(TextsOf(run, "EXPERIENCE D'ABLATION").size(), 2u);
  EXPECT_EQ(TextsOf(run, "L'ABLATION EST-ELLE TRAUMATISANTE?").size(), 1u);
}

// --- The bench on the three displays

struct Display {
  const char* name;
  const char* machine;
  uint8_t driver;
  int width, height;
  const ScreenMode& mode;  // the bench's geometry on it
};

void PrintTo(const Display& d, std::ostream* os) { *os << d.name; }

class BoxTestScreens : public ::testing::TestWithParam<Display> {};

// Lit pixels (not black) of the picture in the rectangle.
int Lit(const harness::Run::Picture& p, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += p.At(x, y) != 0;
  return n;
}

// The boxes with the rose and the sugar on box 2, then the papers of the sight module, the blue one
// (number 2) dotted where the others are lined.
TEST_P(BoxTestScreens, BoxesAndPapersStandInTheirFourPlaces) {
  const Display& d = GetParam();
  const harness::Run run = RunApivol(
      {.script = ToExperiments(true) + IntoModule(1) + IntoStep(4) + Bench().Place(2).script + "wait 200\nsnap boxes\n" +
                 "key ESC\nuntil la touche O\nkey O\n" + BackInModule +
                 "key ESC\nuntil la touche O\nkey O\nuntil EXPERIENCES\n" + IntoModule(2) + IntoStep(3) +
                 Bench().script + "snap papers\nend\n",
       .config = {.driver = d.driver},
       .env = {{"APIVOL_DISPLAY", d.machine}, {"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  const auto boxes = run.Snap("boxes"), papers = run.Snap("papers");
  ASSERT_EQ(boxes.width, d.width);
  ASSERT_EQ(papers.height, d.height);
  // The numbers 1 to 4 above the boxes, one place (a quarter of the screen) apart.
  const BenchLayout bench = BenchOn(d.mode);
  const int pitch = bench.pitch, size = bench.size, markY = bench.markY;
  std::vector<int> xs;
  for (const char* n : {"1", "2", "3", "4"}) {
    const auto texts = TextsOf(run, n);
    ASSERT_FALSE(texts.empty()) << n;
    xs.push_back(std::stoi(texts.front().at(0)));
  }
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], pitch, 2) << d.name;
  // The rose on box 2 and nothing on box 1, at the marks' row.
  const int markX = size / 6;
  EXPECT_GT(Lit(boxes, pitch + markX, markY, pitch + markX + 7, markY + 7), 0) << d.name;
  EXPECT_EQ(Lit(boxes, markX, markY, markX + 7, markY + 7), 0) << d.name;
  // In the middle of each sheet: the blue paper's close dots light fewer pixels than the lines.
  const int y1 = static_cast<int>(72.0 * (d.height - 1) / 350), y2 = static_cast<int>(87.0 * (d.height - 1) / 350);
  auto sheet = [&](int j) { return Lit(papers, j * pitch + 30, y1, j * pitch + size - 4, y2); };
  EXPECT_GT(sheet(1), 0) << d.name;
  EXPECT_LT(sheet(1), sheet(0)) << d.name;
  EXPECT_LT(sheet(1), sheet(2)) << d.name;
}

// The quit item chosen in the bench's menu: its word stands out of the bar it is drawn on, where
// light red is the ink colour too.
TEST_P(BoxTestScreens, TheChosenQuitItemCanBeRead) {
  const Display& d = GetParam();
  const harness::Run run = RunApivol({.script = ToExperiments(true) + IntoModule(1) + IntoStep(4) + Bench().script +
                                                "key UP\nwait 100\nsnap quit\nend\n",
                                      .config = {.driver = d.driver},
                                      .env = {{"APIVOL_DISPLAY", d.machine}, {"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  const auto shot = run.Snap("quit");
  ASSERT_EQ(shot.width, d.width);
  const auto quits = TextsOf(run, "QUITTER");
  ASSERT_FALSE(quits.empty());
  const int x = std::stoi(quits.back().at(0)), y = std::stoi(quits.back().at(1));
  const uint32_t bar = shot.At(x - 1, y - 1);
  int onBar = 0, letters = 0;
  for (int py = y; py < y + 7; ++py)
    for (int px = x; px < x + 8 * 7; ++px) (shot.At(px, py) == bar ? onBar : letters) += 1;
  EXPECT_NE(bar, 0u) << d.name;
  EXPECT_GT(onBar, 8 * 7 * 7 / 3) << d.name;
  EXPECT_GT(letters, 40) << d.name;
}

INSTANTIATE_TEST_SUITE_P(Displays, BoxTestScreens,
                         ::testing::Values(Display{"EGA", "ega", 3, 640, 350, ScreenModes[0]},
                                           Display{"CGA", "cga", 1, 320, 200, ScreenModes[1]},
                                           Display{"Hercules", "hercules", 7, 720, 348, ScreenModes[2]}),
                         [](const auto& info) { return std::string(info.param.name); });

// The white pixels (a bee; nothing else of the bench is white) in each of the four places, x from
// place x 0 + j x pitch, in each of `shots` snapshots taken `everyMs` apart after `script`, which
// releases the bees on EGA; and the run's flight files.
struct Landings {
  std::vector<std::array<int, 4>> shots;
  Names flights;
};
Landings WatchRelease(const std::string& script, int shots, int everyMs, int pitch, int x0, int x1, int y0, int y1) {
  std::string s = script;
  for (int i = 0; i < shots; ++i) s += "wait " + std::to_string(everyMs) + "\nsnap fly" + std::to_string(i) + "\n";
  const harness::Run run = RunApivol({.script = s + "key SPACE\nuntil Abandon\nend\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  Landings l{{}, experimentstest::FlightsPlayed(run)};
  for (int i = 0; i < shots; ++i) {
    const auto shot = run.Snap("fly" + std::to_string(i));
    EXPECT_EQ(shot.width, 640);
    std::array<int, 4> white{};
    for (int j = 0; j < 4 && shot.width == 640; ++j)
      for (int y = y0; y <= y1; ++y)
        for (int x = j * pitch + x0; x <= j * pitch + x1; ++x) white[j] += shot.At(x, y) == 0xFFFFFFu;
    l.shots.push_back(white);
  }
  return l;
}

// A release watched in a series of snapshots: the bees land on box 2, where the rose is, and never on
// boxes 1 and 4 (the inside of the boxes' front faces, below the numbers).
TEST(BoxTestBench, BeesOfAReleaseLandOnTheBoxOfTheBait) {
  // The rose put on box 2 with a click on it (a click on a box answers its number).
  Bench bench;
  bench.Item(1).script += "until placer?\nclick left 240 100\n";
  const Landings l = WatchRelease(ToExperiments(true) + IntoModule(1) + IntoStep(4) + bench.Item(5).script, 8, 700,
                                  159, 3, 94, 68, 130);
  EXPECT_EQ(l.flights, (Names{"R72.bin"}));
  int onTwo = 0;
  for (size_t i = 0; i < l.shots.size(); ++i) {
    onTwo += l.shots[i][1];
    EXPECT_EQ(l.shots[i][3], 0) << "fly" << i;
    EXPECT_EQ(l.shots[i][0], 0) << "fly" << i;
  }
  EXPECT_GT(onTwo, 0);
}

// The shock test: the antennae cut first, then sugar on the blue paper (number 2, at position 2) and
// the bees released: they land on the blue paper and on no other one (the papers' sheets).
TEST(BoxTestBench, BeesWithoutAntennaeLearnTheBluePaperAndLandOnIt) {
  Bench bench;
  bench.Antennae().PlaceOnBlue().Item(5);
  const Landings l = WatchRelease(ToExperiments(false) + IntoModule(4) + IntoStep(5) + bench.script, 10, 600, 160, 2,
                                  126, 69, 90);
  EXPECT_EQ(l.flights, (Names{"R72.bin"}));
  int onBlue = 0;
  for (size_t i = 0; i < l.shots.size(); ++i) {
    onBlue += l.shots[i][1];
    for (const int other : {0, 2, 3}) EXPECT_EQ(l.shots[i][other], 0) << "paper " << other + 1 << ", fly" << i;
  }
  EXPECT_GT(onBlue, 0);
}

}  // namespace

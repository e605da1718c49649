// The tone experiment of the sight module, headless through the real menus of APIVOL: the
// classification of training acts and each of its comments, the releases over the chart (the bees
// find blue and yellow, never red, never a grey), the container word given back on leaving the
// module; the recognition of acts; the chart on EGA and Hercules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "apivol_fixture.h"
#include "scenes.h"
#include "tone_acts.h"

using apivoltest::Config;
using apivoltest::RunApivol;
using apivoltest::TextsOf;
using apivoltest::ToMainMenu;

namespace {

const std::string ToSightModule =
    ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey DOWN\nkey ENTER\nuntil LA VUE\n";
const std::string ToTones = ToSightModule + "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nuntil LES TONS\n";

// Choices in a menu that keeps its item: the arrows from the item chosen last, then ENTREE, and
// after it the lines given (a key for a panel, a key that ends a show).
struct MenuKeys {
  int at = 1;
  std::string script;
  MenuKeys& operator()(int item, const std::string& after = "") {
    for (; at < item; ++at) script += "key DOWN\n";
    for (; at > item; --at) script += "key UP\n";
    script += "key ENTER\n" + after;
    return *this;
  }
  MenuKeys& Acts(std::initializer_list<int> items) {
    for (int i : items) (*this)(i);
    return *this;
  }
};
// Tone menu items.
constexpr int TrainBlue = 1, TrainYellow = 2, TrainRed = 3, OfferBlue = 4, OfferYellow = 5, OfferRed = 6,
              OfferGrey = 7, Release = 8, QuitTones = 9;
// Actions of the classification.
constexpr int RemoveLast = 5, Correction = 6, QuitActs = 7;
const std::string StopShow = "key SPACE\n";
const std::string Answer = "wait 100\nkey SPACE\n";

std::vector<std::string> Flights(const harness::Run& run) {
  std::vector<std::string> names;
  for (const auto& o : run.Events("open"))
    for (const char* f : {"\\ccoul.bin", "\\nccoul.bin"})
      if (o.at(0).ends_with(f)) names.push_back(f + 1);
  return names;
}

TEST(Tones, APerfectClassificationThenTheBeesFindBlueAndYellowButNeverRedNorGrey) {
  MenuKeys tones, acts;
  acts.Acts({2, 1, 4, 2, 3, 4, 2, 4})(Correction, "until PARFAIT\nsnap perfect\n" + Answer);
  tones(OfferBlue)(TrainBlue, acts.script + "until dressées au bleu\n")(OfferBlue)(Release, StopShow);
  tones(OfferGrey)(Release, StopShow)(TrainRed)(OfferRed)(Release, StopShow);
  tones(TrainYellow)(OfferYellow, "snap chart\n")(Release, StopShow)(QuitTones, "until la touche O\nkey O\n");
  // Leave the module, then the smell module's box test shows the boxes' own word again.
  const harness::Run run = RunApivol(
      {.script = ToTones + tones.script +
                 "until LA VUE\nkey UP\nkey UP\nkey UP\nkey UP\nkey ENTER\nuntil la touche O\nkey O\n"
                 "until EXPERIENCES\nkey UP\nkey ENTER\nuntil ODORAT\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n"
                 "until Voici\nend\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(Flights(run), (std::vector<std::string>{"ccoul.bin", "nccoul.bin", "nccoul.bin", "ccoul.bin"}));
  // One classification, ended by the perfect sequence.
  EXPECT_EQ(TextsOf(run, "CLASSEZ CES ACTES DE DRESSAGE").size(), 1u);
  EXPECT_EQ(TextsOf(run, "à manger: c'est PARFAIT.").size(), 1u);
  EXPECT_FALSE(run.Shows("Vous n'avez pas réussi"));
  EXPECT_EQ(TextsOf(run, "Les abeilles sont dressées au bleu.").size(), 1u);
  EXPECT_EQ(TextsOf(run, "Les abeilles sont dressées au rouge.").size(), 1u);
  EXPECT_EQ(TextsOf(run, "Les abeilles sont dressées au jaune.").size(), 1u);
  EXPECT_EQ(TextsOf(run, "Voici quatre boîtes ").size(), 1u);
  EXPECT_FALSE(run.Shows("Voici quatre papiers"));
}

TEST(Tones, EachSequenceGetsItsCommentAndQuittingLeavesBeesTrainedAnyway) {
  MenuKeys acts;
  // The control first, then honey and sugar water without the test: two comments.
  acts.Acts({2, 4, 2, 1, 4, 2, 3, 4})(Correction, "until témoin\n" + Answer + "until pour savoir\nsnap acts\n" + Answer);
  // Nothing that trains; then honey, sugar water, release alone.
  acts.Acts({RemoveLast, RemoveLast, RemoveLast, RemoveLast, RemoveLast, RemoveLast, RemoveLast, RemoveLast});
  acts.Acts({1, 3, 4})(Correction, "until aucun acte\n" + Answer);
  acts.Acts({RemoveLast, RemoveLast, RemoveLast, 2, 1, 4, 2, 4})(Correction, "until en même temps\n" + Answer);
  acts(QuitActs, "until la touche O\nkey O\nuntil pas réussi\nsnap failed\n" + Answer);
  MenuKeys tones;
  // A colour offered before the first training is forgotten when the chart is drawn again.
  tones(OfferRed)(TrainRed, acts.script + "until dressées au rouge\n")(Release, StopShow);
  const harness::Run run = RunApivol({.script = ToTones + tones.script + "end\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(Flights(run), (std::vector<std::string>{"nccoul.bin"}));
  EXPECT_EQ(TextsOf(run, "C'est l'expérience témoin.").size(), 1u);
  EXPECT_EQ(TextsOf(run, "si elles sont dressées?").size(), 1u);
  EXPECT_EQ(TextsOf(run, "de dressage à une couleur.").size(), 1u);
  EXPECT_EQ(TextsOf(run, "en même temps!").size(), 1u);
  EXPECT_FALSE(run.Shows("PARFAIT"));
  EXPECT_EQ(TextsOf(run, " au rouge.").size(), 1u);
  EXPECT_EQ(TextsOf(run, "à dresser les abeilles").size(), 1u);
  // Eight acts, then each taken back: the list drawn in black over itself.
  int erased = 0;
  for (const auto& t : run.Events("text")) erased += t[2] == "0" && t[3] == "Mettre papier coloré";
  EXPECT_EQ(erased, 3);
}

// On the 200 rows of CGA the comments of the correction, six lines at most, and the closing panel stand
// between the acts' title and the key line, whose letters they would cut in half.
TEST(Tones, OnCgaThePanelsOfTheClassificationEndAboveTheKeyLine) {
  MenuKeys acts, tones;
  acts.Acts({2, 4, 2, 1, 4, 2, 3, 4})(Correction, "until témoin\n" + Answer + "until pour savoir\n" + Answer);
  acts(QuitActs, "until la touche O\nkey O\nuntil pas réussi\n" + Answer);
  tones(TrainBlue, acts.script + "until dressées au bleu\n");
  const harness::Run run = RunApivol({.script = ToTones + tones.script + "end\n",
                                      .config = {.driver = 1},
                                      .env = {{"APIVOL_DISPLAY", "cga"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  int keyTop = 0;
  for (const auto& t : run.Events("text"))
    if (t[3].find("ENTREE)-Choix") != std::string::npos && t[1] != "0") keyTop = std::stoi(t[1]) - 3;
  ASSERT_GT(keyTop, 150);
  // The panel's bar ends 15 rows under its last line (a row of 9, a margin of 6).
  for (const char* last : {"C'est l'expérience témoin.", "si elles sont dressées?", " au bleu."}) {
    const auto shown = TextsOf(run, last);
    ASSERT_EQ(shown.size(), 1u) << last;
    EXPECT_LT(std::stoi(shown[0][1]) + 15, keyTop) << last;
    EXPECT_GT(std::stoi(shown[0][1]), 40) << last;
  }
}

// The chart with blue offered: in colour on EGA, on its square only; named on the square on Hercules,
// whose two colours cannot show it.
struct ChartScreen {
  const char* name;
  uint8_t driver;
  const char* display;
  const ScreenMode& mode;
};
class ToneChartScreens : public ::testing::TestWithParam<ChartScreen> {};

TEST_P(ToneChartScreens, ShowTheOfferedColourOnItsSquare) {
  const ChartScreen& d = GetParam();
  MenuKeys tones;
  tones(OfferBlue, "wait 200\nsnap chart\nend\n");
  const harness::Run run =
      RunApivol({.script = ToTones + tones.script, .config = {.driver = d.driver}, .env = {{"APIVOL_DISPLAY", d.display}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  const auto chart = run.Snap("chart");
  ASSERT_EQ(chart.width, d.mode.maxX + 1);
  const ToneChart c = ToneChartOn(d.mode);
  const ScreenRect offered = ToneSquare(c, OfferedSquare);
  const int sx = offered.x1, sy = offered.y1, w = c.w, h = c.h;
  int blueOn = 0, blueOff = 0, litOn = 0;
  for (int y = c.y0; y <= c.y0 + 4 * h; ++y)
    for (int x = c.x0; x <= c.x0 + 4 * w; ++x) {
      const bool on = offered.Holds(x, y);  // Bar takes both edges
      (on ? blueOn : blueOff) += chart.At(x, y) == 0x0000AAu;
      litOn += on && chart.At(x, y) != 0;
    }
  const auto labels = TextsOf(run, "bleu ");
  if (d.driver == 3) {
    EXPECT_GT(blueOn, w * h / 3);
    EXPECT_EQ(blueOff, 0);
    EXPECT_TRUE(labels.empty());
  } else {
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(std::stoi(labels[0][0]), sx, 6);
    EXPECT_NEAR(std::stoi(labels[0][1]), sy, 6);
    EXPECT_GT(litOn, 0);  // the name's box
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, ToneChartScreens,
                         ::testing::Values(ChartScreen{"EGA", 3, "ega", ScreenModes[0]},
                                           ChartScreen{"Hercules", 7, "hercules", ScreenModes[2]}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tones, ActsAreRecognisedInTheOrderTheyStand) {
  struct Case {
    const char* digits;
    const char* kinds;
  };
  for (const Case& c : {Case{"21423424", "123"}, Case{"24214234", "312"}, Case{"134", ""}, Case{"124", "3"},
                        Case{"214214", "11"}, Case{"2142424", "133"}, Case{"", ""}})
    EXPECT_EQ(RecogniseActs(c.digits), c.kinds) << c.digits;
}

}  // namespace

// The training simulation "DRESSAGE DES ABEILLES", headless through the real menus of APIVOL (main
// menu, experiments, smell module, "Dresser les abeilles"): the sentences of acts and the words
// refused, the stage that each release reaches and the flight it plays, the two endings; the flight
// files that the release rules can name; the box and baits on the three kinds of display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apivol_fixture.h"
#include "scenes.h"
#include "training_stages.h"

using apivoltest::Config;
using apivoltest::RunApivol;
using apivoltest::TextsOf;
using apivoltest::ToMainMenu;

namespace {

// From the main menu to the simulation, past its instruction panel.
const std::string ToTraining = ToMainMenu +
                               "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey ENTER\n"
                               "until ODORAT\nkey DOWN\nkey DOWN\nkey ENTER\nuntil (touche)-suite\nkey SPACE\n";

// Items of the word menu, as the pupil reads them.
enum Word { Put = 1, Remove, Honey, Rose, Sugar, InBox, Outside, Release, Undo, Quit };

const std::string StopShow = "key SPACE\n";
const size_t StopShowLength = StopShow.size();

// The keys that choose words in the word menu one after the other: the arrows from the item chosen
// last (the menu keeps it) to the next one, then ENTREE. A release is followed by a key that stops
// the show once the first bee is home.
struct WordKeys {
  int at = 1;
  std::string script;
  WordKeys& operator()(std::initializer_list<Word> words) {
    for (Word w : words) {
      for (; at < w; ++at) script += "key DOWN\n";
      for (; at > w; --at) script += "key UP\n";
      script += "key ENTER\n";
      if (w == Release) script += StopShow;
    }
    return *this;
  }
};

// The flight files of the training opened, in order.
std::vector<std::string> FlightsPlayed(const harness::Run& run) {
  std::vector<std::string> names;
  for (const auto& o : run.Events("open")) {
    const std::string& name = o.at(0);
    const size_t dot = name.rfind(".bin");
    if (dot == std::string::npos) continue;
    const size_t slash = name.find_last_of("\\/");
    const std::string flight = name.substr(slash + 1, dot - slash - 1);
    for (const std::string& known : TrainingFlightNames())
      if (flight == known) names.push_back(flight);
  }
  return names;
}

// The words drawn on the sentence line (below the box, GetMaxY - 40) in white.
std::vector<std::string> SentenceWords(const harness::Run& run, int lineY) {
  std::vector<std::string> words;
  for (const auto& t : run.Events("text"))
    if (t.size() >= 4 && std::stoi(t[1]) >= lineY && t[2] == "15") words.push_back(t[3]);
  return words;
}

TEST(Training, FiveStepsInTheRightOrderTrainTheBees) {
  // Nothing placed; honey outside (twice); honey in; sugar in; rose in; honey taken away.
  WordKeys k;
  k({Release, Put, Honey, Outside, Release, Release, Put, Honey, InBox, Release, Put, Sugar, InBox, Release,
     Put, Rose, InBox, Release, Remove, Honey, Release, Quit});
  const harness::Run run =
      RunApivol({.script = ToTraining + k.script + "until la touche O\nkey O\nuntil Bravo\nwait 100\nsnap bravo\nkey SPACE\n"
                                                   // The trained bees at the bench: the rose on box 1, a release.
                                                   "until ODORAT\nkey DOWN\nkey ENTER\nuntil poursuivre\nkey SPACE\n"
                                                   "key ENTER\nuntil placer\ntype 1\nkey DOWN\nkey DOWN\nkey DOWN\n"
                                                   "key DOWN\nkey ENTER\nkey SPACE\nwait 500\nend\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(FlightsPlayed(run),
            (std::vector<std::string>{"HES2", "MH1", "MH2", "MD1", "MDSD1", "RDMD1", "RDSD1"}));
  EXPECT_EQ(TextsOf(run, "Bravo vous avez dressé les abeilles").size(), 1u);
  EXPECT_FALSE(run.Shows("Vous n'avez pas dressé les abeilles"));
  // Back in the smell module's menu, drawn again; the bench then finds the bees trained (untrained
  // bees would play R7 whatever the bait).
  EXPECT_EQ(TextsOf(run, "EXPERIENCES SUR L'ODORAT").size(), 2u);
  const auto opens = run.Events("open");
  ASSERT_FALSE(opens.empty());
  EXPECT_TRUE(opens.back().at(0).ends_with("\\R71.bin") && opens.back().at(2) == "ok") << opens.back().at(0);
}

TEST(Training, RefusedWordsTakenBackWordsAndAStepBackToTheFirstStage) {
  WordKeys k;
  // A sentence begins with a verb; nothing to take away yet; one verb a sentence.
  k({Honey, Remove, Put, Put, Rose, Undo, Honey, Outside, Release})  // "je mets le miel en dehors"
      ({Put, Honey, InBox, Release})                                    // stage 2
      ({Put, Honey, Sugar, Honey, InBox, Release})                      // stage 3, one honey only
      ({Put, Honey, Outside, Release})                                  // back to stage 1
      ({Remove, Rose, Release, Quit});                                  // no rose: nothing changes
  const harness::Run run = RunApivol(
      {.script = ToTraining + k.script + "until la touche O\nkey N\n" + "key ENTER\nuntil la touche O\nkey O\n"
                                         "until cependant\nwait 100\nsnap notrained\nkey SPACE\nuntil ODORAT\nend\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(FlightsPlayed(run), (std::vector<std::string>{"MH1", "MD1", "MDSD1", "MH1", "MH2"}));
  // The sentence line shows the words accepted, and the rose taken back drawn over in black.
  const std::vector<std::string> words = SentenceWords(run, 309);
  EXPECT_EQ(words, (std::vector<std::string>{" je mets", " la rose", " le miel", " en dehors", " je mets",
                                             " le miel", " dans la boîte", " je mets", " le miel", " le sucre",
                                             " le miel", " dans la boîte", " je mets", " le miel", " en dehors",
                                             " j'enlève", " la rose"}));
  int erased = 0;
  for (const auto& t : run.Events("text")) erased += std::stoi(t[1]) >= 309 && t[2] == "0" && t[3] == " la rose";
  EXPECT_EQ(erased, 1);
  // The quit question declined once, then the ending for bees not trained.
  EXPECT_EQ(TextsOf(run, "Pour QUITTER").size(), 2u);
  EXPECT_EQ(TextsOf(run, "Vous n'avez pas dressé les abeilles").size(), 1u);
  EXPECT_EQ(TextsOf(run, "cependant vous en bénéficiez.").size(), 1u);
}

// On the narrow screen of CGA a long sentence takes three rows, all above the key line: a word that
// would need a fourth is refused, and the whole sentence is cleared once it has acted.
TEST(Training, OnCgaALongSentenceKeepsAboveTheKeyLineAndIsClearedWhole) {
  WordKeys k;
  k({Put, Honey, Rose, Sugar, Rose, Honey, Sugar, Rose, Honey, Sugar, Rose, Honey,  // three full rows
     Sugar, InBox,                                                                   // refused
     Undo, Undo, InBox});
  const harness::Run run = RunApivol({.script = ToTraining + k.script + "wait 3000\nsnap cleared\nend\n",
                                      .config = {.driver = 1}, .env = {{"APIVOL_DISPLAY", "cga"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  int hintTop = 0;  // the key line's box, 3 pixels above its text
  for (const auto& t : run.Events("text"))
    if (t[3].find("ENTREE)-Choix") != std::string::npos) hintTop = std::stoi(t[1]) - 3;
  ASSERT_GT(hintTop, 0);
  int words = 0, lowest = 0;
  for (const auto& t : run.Events("text"))
    if (std::stoi(t[1]) >= 159 && t[2] == "3") {  // the words, in white
      ++words;
      lowest = std::max(lowest, std::stoi(t[1]));
    }
  EXPECT_EQ(words, 13);  // twelve words, then "dans la boîte" in the place of the two taken back
  EXPECT_LE(lowest + 8, hintTop) << "a sentence row runs into the key line";
  const auto cleared = run.Snap("cleared");
  ASSERT_EQ(cleared.width, 320);
  int lit = 0;
  for (int y = 158; y < hintTop; ++y)
    for (int x = 0; x < 320; ++x) lit += cleared.At(x, y) != 0;
  EXPECT_EQ(lit, 0) << "words left on the sentence rows";
}

// The box and the baits on each kind of display: honey outside, rose and sugar in the box; the honey
// taken away again; a release whose show leaves the screen as it found it.
struct Screen {
  const char* name;
  uint8_t driver;
  const char* display;
  int maxX, maxY;
  const ScreenMode& mode;
};

class TrainingScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(TrainingScreens, ShowTheBoxAndTheBaitsWhereTheSentencesPutThem) {
  const Screen& d = GetParam();
  WordKeys k;
  k({Put, Honey, Outside})({Put, Rose, Sugar, InBox});
  std::string script = ToTraining + k.script + "wait 3000\nsnap baits\n";
  k.script.clear();
  k({Remove, Honey});
  script += k.script + "wait 3000\nsnap nohoney\n";
  k.script.clear();
  k({Release});  // stage 0: the bees hesitate
  script += k.script.substr(0, k.script.size() - StopShowLength) + "wait 2000\nsnap flight1\nwait 2000\nsnap flight2\n"
            "wait 2000\nsnap flight3\nkey SPACE\nwait 500\nsnap after\nend\n";
  const harness::Run run = RunApivol({.script = script, .config = {.driver = d.driver}, .env = {{"APIVOL_DISPLAY", d.display}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(FlightsPlayed(run), (std::vector<std::string>{"HES2"}));
  const auto baits = run.Snap("baits"), nohoney = run.Snap("nohoney"), after = run.Snap("after");
  ASSERT_EQ(baits.width, d.maxX + 1);
  // Where each bait is drawn, in the box or outside it (the scenes' geometry).
  const TrainingScene scene = TrainingSceneOn(d.mode);
  auto lit = [&](const harness::Run::Picture& p, TrainingBait bait, bool inBox) {
    const ScreenRect r = BaitRect(scene, d.mode, bait, inBox);
    int n = 0;
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) n += p.At(x, y) != 0;
    return n;
  };
  // Honey outside, below the box; then gone.
  EXPECT_GT(lit(baits, BaitHoney, false), 0);
  EXPECT_EQ(lit(nohoney, BaitHoney, false), 0);
  // The rose and the sugar in the box stay.
  for (const auto* p : {&baits, &nohoney}) {
    EXPECT_GT(lit(*p, BaitRose, true), 0);
    EXPECT_GT(lit(*p, BaitSugar, true), 0);
  }
  // Nothing outside beside the honey: no rose and no sugar on the grass.
  EXPECT_EQ(lit(baits, BaitRose, false), 0);
  EXPECT_EQ(lit(baits, BaitSugar, false), 0);
  // The show leaves the scene as it was, away from the menu (whose selection moved) and the hint line.
  const int menuRight = d.driver == 1 ? 140 : 200, menuBottom = 150;
  int changed = 0;
  for (int y = 0; y < d.maxY - 30; ++y)
    for (int x = 0; x <= d.maxX; ++x) changed += (x > menuRight || y > menuBottom) && nohoney.At(x, y) != after.At(x, y);
  EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, TrainingScreens,
                         ::testing::Values(Screen{"EGA", 3, "ega", 639, 349, ScreenModes[0]},
                                           Screen{"CGA", 1, "cga", 319, 199, ScreenModes[1]},
                                           Screen{"Hercules", 7, "hercules", 719, 347, ScreenModes[2]}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every name the release rules can give is a flight file of the installation that the player reads:
// a record at byte 139 of 1 to 7 bees of 1 to 25 legs, whole within the 999 bytes read.
TEST(Training, EveryFlightTheReleaseRulesNameIsInstalledAndParses) {
  const std::vector<std::string> names = TrainingFlightNames();
  EXPECT_EQ(names, (std::vector<std::string>{"HES2", "MH1", "MH2", "MD1", "MD2", "MDSD1", "MDSD2", "RDMD1",
                                             "RDMD2", "RDSD1", "RDSD2", "RD1", "RD2", "RHMH1", "RHMH2"}));
  for (const std::string& name : names) {
    std::ifstream in(std::string(APIVO_DIR) + "/" + name + ".bin", std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 141u) << name;
    const int n = bytes[139], k = bytes[140];
    EXPECT_TRUE(n >= 1 && n <= 25 && k >= 1 && k <= 7) << name;
    EXPECT_LE(139u + 2 + 13 * n * k + 4, std::min<size_t>(bytes.size(), 999)) << name;
  }
}

// The release rules themselves: each state, from each stage, moves the bees on one stage, sends them
// back to the latest stage that lists it, or leaves them where they are.
TEST(Training, ReleaseRulesMoveTheStageByTheTable) {
  struct Case {
    uint8_t stage;
    const char* baits;
    uint8_t after;
    const char* flight;
  };
  for (const Case& c : {Case{0, "", 0, "HES2"}, Case{0, "MD", 0, "HES2"}, Case{0, "RDMHSD", 1, "MH1"},
                        Case{1, "MH", 1, "MH2"}, Case{3, "MHSD", 1, "MH1"}, Case{4, "RDSD", 5, "RDSD1"},
                        Case{5, "RDSH", 6, "RD1"}, Case{6, "RH", 7, "RHMH1"}, Case{7, "RHSH", 7, "RHMH2"},
                        Case{7, "RD", 6, "RD1"}, Case{2, "", 2, "MD2"}}) {
    uint8_t stage = c.stage;
    BaitState = c.baits;
    EXPECT_EQ(EvaluateRelease(stage), c.flight) << int(c.stage) << " " << c.baits;
    EXPECT_EQ(stage, c.after) << int(c.stage) << " " << c.baits;
  }
}

}  // namespace

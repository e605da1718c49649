// The module "Observer butiner" through the real APIVOL, headless: the pupil forages with the arrow
// keys and with the mouse, every rule of the judging is met once, the second series proposes another
// species and keeps to it, the questionnaire is taken and its replay brings the observation back.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "apivol_fixture.h"
#include "files.h"
#include "foraging_fixture.h"

using apivoltest::Find;
using apivoltest::TextsOf;
using foragingtest::Answer;
using foragingtest::Pupil;
using foragingtest::ProposedSpecies;
using foragingtest::RunModule;
using foragingtest::ToFirstTrip;

namespace {

// The first line of every panel the module shows, and the count line that follows it ("" none):
// the verdicts in the order the pupil got them.
std::vector<std::string> Verdicts(const harness::Run& run, int from = 0, int to = -1) {
  static const char* const titles[] = {
      "C'est bien", "C'est encore", "Fleur ", "Vous faites une", "   Vous butinez   ",
      "Voyez la distance à la ruche", "Ce n'est pas la plus proche", "   De retour à   ",
      "Trajet complet effectué ", "Vous n'avez butiné qu'une", "Trajet partiel:continuez à", "Trajet partiel:",
      "Butinez l'espèce semblable"};
  std::vector<std::string> out;
  if (to < 0) to = static_cast<int>(run.trace.size());
  for (int i = from; i < to; ++i) {
    const auto f = harness::SplitTabs(run.trace[i]);
    if (f.size() < 7 || f[2] != "text") continue;
    const std::string& text = f[6];
    bool title = false;
    for (const char* t : titles) title = title || text == t;
    if (title) out.push_back(text + "|");
    else if (!out.empty() && text.rfind("(C'est la ", 0) == 0 && out.back().back() == '|') out.back() += text;
  }
  return out;
}

// The free series with every verdict of the judging, ending in a complete trip; then the second
// series proposes `proposed` (-1: the run stops at the proposal, to learn it).
std::string ExerciseScript(int proposed) {
  Pupil p(foragingtest::Ega);
  std::string s = ToFirstTrip;
  s += p.Hive() + Answer("à côté de la fleur ");        // the hive before any flower
  s += p.Beside() + Answer("à côté de la fleur ");      // beside every flower
  s += p.Flower(0, 2) + Answer("et recommencez! ");     // a first flower that is not the nearest
  s += p.Flower(0, 1) + Answer("Continuez! ");
  s += p.Flower(1, 1) + Answer("erreur de fleur. ");     // another species
  s += p.Flower(0, 1) + Answer(" déjà butinée ");        // a flower already foraged
  s += p.Flower(0, 3) + Answer("de la fleur précédente! ");
  s += p.Flower(0, 2) + Answer("bien: continuez! ");
  s += p.Hive() + Answer("partir de la dernière fleur. ");  // a partial trip
  // On from the last flower: the trip's flowers carry over.
  s += Answer("pour butiner") + p.Flower(0, 3) + Answer("bien: continuez! ");
  s += p.Flower(0, 4) + Answer("bien: continuez! ");
  s += p.Hive() + "until correctement.\nsnap complete\nkey ENTER\nwait 100\nsnap path\n";
  s += "wait 1000\nkey SPACE\nuntil à celle proposée\nsnap proposed\n";
  if (proposed < 0) return s + "end\n";
  s += "key ENTER\n";
  s += p.Flower(0, 1) + Answer("erreur de fleur. ");     // the first series' species is refused...
  s += p.Flower(proposed, 2) + Answer("et recommencez! ");  // ...and started nothing
  s += p.Flower(proposed, 1) + Answer("Continuez! ");
  s += p.Flower(proposed, 2) + Answer("bien: continuez! ");
  s += p.Hive() + Answer("partir de la dernière fleur. ");
  s += p.Hive() + "until Voyez le bon trajet!\nsnap rightpath\nkey ENTER\n";  // partial again
  // The questionnaire offer accepted; in the runner, 'R' asks for the animation again.
  s += "until Q.C.M.\nsnap offer\nkey O\nuntil -choix\nkey ENTER\nuntil Au cours d'un\nkey ESC\nuntil animation\nkey R\n";
  // The observation comes back pass after pass, panels included, without the series...
  s += "until (touche)-suite\nwait 500\nkey SPACE\nuntil Observez\nkey ENTER\nwait 500\nkey SPACE\n"
       "until Par exemple\nkey ENTER\nwait 500\nkey SPACE\n";
  s += "wait 500\nkey SPACE\nuntil Observez\nkey ENTER\nwait 500\nkey ESC\nuntil Pour QUITTER\nkey N\n";
  // ...until ESC is confirmed; then the questionnaire again, and the module's menu after it.
  s += "wait 500\nkey ESC\nuntil Pour QUITTER\nkey O\n";
  s += "until -choix\nkey ENTER\nuntil Au cours d'un\nkey ESC\nuntil (Q)uitter\nkey Q\n";
  s += "until FAITES VOTRE CHOIX\nkey ESC\nuntil Pour QUITTER\nkey O\nuntil CHOISISSEZ\nend\n";
  return s;
}

class ForagingVisit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The same run as far as the proposal tells which species is proposed; then the whole visit.
    const harness::Run first = RunModule(foragingtest::Ega, ExerciseScript(-1));
    proposed = ProposedSpecies(first, "proposed");
    run = new harness::Run(RunModule(foragingtest::Ega, ExerciseScript(proposed)));
    std::cout << "snapshots in " << run->outDir << " (APIVOL_KEEP_TEMP=1 keeps them)\n";
  }
  static void TearDownTestSuite() {
    delete run;
    run = nullptr;
  }
  static int proposed;
  static harness::Run* run;
};
int ForagingVisit::proposed = -1;
harness::Run* ForagingVisit::run = nullptr;

const std::string One = "(C'est la 1ère fois) ", Two = "(C'est la 2ème fois) ";

TEST_F(ForagingVisit, EveryPressOfTheFreeSeriesGetsItsCountedVerdict) {
  ASSERT_EQ(run->exitCode, 124) << run->stderrText;
  const int proposal = Find(*run, "text", "Butinez l'espèce semblable");
  ASSERT_GT(proposal, 0);
  EXPECT_EQ(Verdicts(*run, 0, proposal),
            (std::vector<std::string>{
                "   Vous butinez   |" + One, "   Vous butinez   |" + Two, "Voyez la distance à la ruche|" + One,
                "C'est bien|" + One, "Vous faites une|" + One, "Fleur |" + One,
                "Ce n'est pas la plus proche|" + Two, "C'est encore|" + Two, "   De retour à   |" + One,
                "Trajet partiel:continuez à|", "C'est encore|(C'est la 3ème fois) ",
                "C'est encore|(C'est la 4ème fois) ", "   De retour à   |" + Two, "Trajet complet effectué |"}));
  // The instructions open each trip of the free series: the first one and the one after the hive.
  EXPECT_EQ(TextsOf(*run, "A vous de butiner les").size(), 2u);
}

TEST_F(ForagingVisit, TheSecondSeriesProposesAnotherSpeciesAndKeepsToIt) {
  ASSERT_GE(proposed, 1);  // species 0 was foraged first
  const int proposal = Find(*run, "text", "Butinez l'espèce semblable");
  const int offer = Find(*run, "text", "Pour avoir le Q.C.M.");
  ASSERT_GT(offer, proposal);
  EXPECT_EQ(Verdicts(*run, proposal, offer),
            (std::vector<std::string>{"Butinez l'espèce semblable|", "Vous faites une|" + One,
                                      "Voyez la distance à la ruche|" + One, "C'est bien|" + One,
                                      "C'est encore|" + Two, "   De retour à   |" + One,
                                      "Trajet partiel:continuez à|", "   De retour à   |" + Two,
                                      "Trajet partiel:|"}));
  EXPECT_TRUE(run->Shows("Voyez le bon trajet!"));
  EXPECT_TRUE(run->Shows(" à celle proposée "));
  EXPECT_EQ(TextsOf(*run, "A vous de butiner les").size(), 2u);  // none in the second series
}

TEST_F(ForagingVisit, TheQuestionnaireAndItsReplayComeBackWithoutTheMenu) {
  const std::string qcm = DosPath(APIVO_DIR) + "\\PRINCBUT.QCM";
  const auto execs = run->Events("exec");
  ASSERT_EQ(execs.size(), 2u);
  for (const auto& e : execs) EXPECT_EQ(e.back(), qcm);
  const int first = Find(*run, "exec", "PRINCBUT.QCM");
  const int second = Find(*run, "exec", "PRINCBUT.QCM", first + 1);
  ASSERT_GT(second, first);
  // Between the two: the observation twice with its panels, never the series, the module's menu or
  // the offer; the quit question twice, declined then confirmed.
  int observez = 0, quits = 0;
  for (int i = first; i < second; ++i) {
    const auto f = harness::SplitTabs(run->trace[i]);
    if (f.size() < 7 || f[2] != "text") continue;
    observez += f[6] == "Observez les va-et-vient";
    quits += f[6] == "Pour QUITTER";
    EXPECT_NE(f[6], "A vous de butiner les");
    EXPECT_NE(f[6], "Butinez l'espèce semblable");
    EXPECT_NE(f[6], "FAITES VOTRE CHOIX");
    EXPECT_NE(f[6], "Pour avoir le Q.C.M.");
  }
  EXPECT_EQ(observez, 2);
  EXPECT_EQ(quits, 2);
  EXPECT_TRUE(Verdicts(*run, first, second).empty());
  // After the second questionnaire, the module's menu; left, the main menu.
  const int menu = Find(*run, "text", "FAITES VOTRE CHOIX", second);
  ASSERT_GT(menu, second);
  EXPECT_GT(Find(*run, "text", "CHOISISSEZ UNE OPTION", menu), menu);
}

// Every quit question of the module, declined then confirmed: the menu runs again as it stands, the
// observation goes on where it was (ESC on a panel skips the rest of that pass), the trip resumes;
// home after a single flower the pupil is told to go on; confirmed in a trip, the module's menu comes
// back, and its quit item leaves for the main menu.
TEST(ForagingModule, QuitQuestionsResumeWhereThePupilWas) {
  Pupil p(foragingtest::Ega);
  std::string s =
      "key ENTER\nuntil FAITES VOTRE CHOIX\nkey ESC\nuntil Pour QUITTER\nkey N\n"
      "key ENTER\nuntil (touche)-suite\nwait 500\nkey SPACE\nuntil Observez\nkey ESC\nuntil Pour QUITTER\nkey N\n"
      "until (touche)-suite\nwait 500\nkey SPACE\nuntil Observez\nkey ENTER\nwait 500\nkey SPACE\n"
      "until Par exemple\nkey ENTER\nwait 500\nkey SPACE\nuntil pour butiner\nkey ENTER\n"
      "wait 300\nkey ESC\nuntil Pour QUITTER\nkey N\n";
  s += p.Flower(2, 1) + Answer("Continuez! ");
  s += p.Hive() + Answer("fleur: continuez ");
  s += Answer("pour butiner") + "wait 300\nkey ESC\nuntil Pour QUITTER\nkey O\n";
  s += "until FAITES VOTRE CHOIX\nkey DOWN\nkey DOWN\nkey ENTER\nuntil Pour QUITTER\nkey O\nuntil CHOISISSEZ\nend\n";
  const harness::Run run = RunModule(foragingtest::Ega, s);
  std::cout << "snapshots in " << run.outDir << " (APIVOL_KEEP_TEMP=1 keeps them)\n";
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  // The menu drawn when entered and when the observation was left, not after the declined question.
  EXPECT_EQ(TextsOf(run, "OBSERVER BUTINER EXERCICES").size(), 2u);
  const auto quits = TextsOf(run, "Pour QUITTER");
  ASSERT_EQ(quits.size(), 5u);
  // The module's question next to its item: item 3 two menu rows (27 design units each) below item 1.
  EXPECT_EQ(std::stoi(quits[4][1]) - std::stoi(quits[0][1]), 54);
  // The observation's and the trip's questions at design (100, 100).
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(quits[i][1], quits[1][1]);
  EXPECT_EQ(TextsOf(run, "Observez les va-et-vient").size(), 2u);
  EXPECT_EQ(TextsOf(run, "Par exemple").size(), 1u);
  // Home after one flower: told to go on.
  EXPECT_EQ(Verdicts(run), (std::vector<std::string>{"C'est bien|" + One, "   De retour à   |" + One,
                                                     "Vous n'avez butiné qu'une|"}));
  EXPECT_TRUE(run.Events("exec").empty());
}

// Every panel of the visit that waits for the pupil, in the order a pupil meets them: the script that
// brings it (after the panel before it has gone) and its last line.
struct WaitingPanel {
  std::string name, before, line;
};

std::vector<WaitingPanel> WaitingPanels() {
  Pupil p(foragingtest::Ega);
  const std::string flightsStopped = "wait 500\nkey SPACE\n";
  std::vector<WaitingPanel> panels = {
      {"observez", "key ENTER\nuntil FAITES VOTRE CHOIX\nkey ENTER\nuntil (touche)-suite\nwait 1500\nkey SPACE\n",
       "de ces butineuses"},
      {"reperez", flightsStopped, "l'une d'entre elles "},
      {"instructions", flightsStopped, "(ENTREE) pour butiner"},
      {"beside", p.Hive(), "(C'est la 1ère fois) "},
  };
  panels.push_back({"far", p.Flower(0, 2), "et recommencez! "});
  panels.push_back({"first", p.Flower(0, 1), "Continuez! "});
  panels.push_back({"onlyone", p.Hive(), "fleur: continuez "});
  panels.push_back({"instructions2", "", "(ENTREE) pour butiner"});
  panels.push_back({"wrong", p.Flower(1, 1), "erreur de fleur. "});
  panels.push_back({"again", p.Flower(0, 1), " déjà butinée "});
  panels.push_back({"notnearest", p.Flower(0, 3), "de la fleur précédente! "});
  panels.push_back({"next", p.Flower(0, 2), "bien: continuez! "});
  panels.push_back({"partial", p.Hive(), "partir de la dernière fleur. "});
  panels.push_back({"instructions3", "", "(ENTREE) pour butiner"});
  panels.push_back({"third", p.Flower(0, 3), "bien: continuez! "});
  panels.push_back({"fourth", p.Flower(0, 4), "bien: continuez! "});
  panels.push_back({"complete", p.Hive(), "correctement."});
  panels.push_back({"proposed", "wait 1000\nkey SPACE\n", " à celle proposée "});
  return panels;
}

// The frame of a panel of the module: its corner at screen 123, 154 (the box at design 120, 150) and
// the far corners found along its white lines; false when no frame stands there.
struct Frame {
  int right = 0, bottom = 0;
};
bool FrameAt(const harness::Run::Picture& pic, Frame& f) {
  constexpr uint32_t White = 0xFFFFFF;
  if (pic.width != 640 || pic.At(123, 154) != White || pic.At(122, 155) == White) return false;
  f.right = 123;
  while (f.right + 1 < pic.width && pic.At(f.right + 1, 154) == White) ++f.right;
  f.bottom = 154;
  while (f.bottom + 1 < pic.height && pic.At(123, f.bottom + 1) == White) ++f.bottom;
  return f.right > 140 && f.bottom > 170;
}

// A highlighted line of a menu is a bar of the ink colour at least 9 rows high; the glyphs of a plain
// line never fill 2 x 9 pixels.
bool HighlightBarInside(const harness::Run::Picture& pic, const Frame& f) {
  for (int y = 155; y + 8 < f.bottom; ++y)
    for (int x = 124; x + 1 < f.right; ++x) {
      bool full = true;
      for (int dy = 0; dy < 9 && full; ++dy)
        full = pic.At(x, y + dy) == 0xFFFFFF && pic.At(x + 1, y + dy) == 0xFFFFFF;
      if (full) return true;
    }
  return false;
}

// Every panel that waits for the pupil is a one-key question at design x 120: SPACE or a letter takes
// it away as ENTREE does, and no line of it stands highlighted as in a menu.
class ForagingPanels : public ::testing::TestWithParam<const char*> {};

TEST_P(ForagingPanels, AnyKeyTakesThePanelAwayAndNoLineIsHighlighted) {
  const std::string key = GetParam();
  const std::vector<WaitingPanel> panels = WaitingPanels();
  std::string s;
  for (const WaitingPanel& w : panels) s += w.before + "until " + w.line + "\nsnap " + w.name + "\nkey " + key + "\n";
  const harness::Run run = RunModule(foragingtest::Ega, s + "wait 300\nsnap gone\nend\n");
  std::cout << "snapshots in " << run.outDir << " (APIVOL_KEEP_TEMP=1 keeps them)\n";
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  for (const WaitingPanel& w : panels) {
    const auto pic = run.Snap(w.name);
    Frame f;
    ASSERT_TRUE(FrameAt(pic, f)) << w.name << ": no panel framed at design x 120";
    EXPECT_FALSE(HighlightBarInside(pic, f)) << w.name;
  }
  Frame f;
  EXPECT_FALSE(FrameAt(run.Snap("gone"), f));  // the last one taken away too
}

INSTANTIATE_TEST_SUITE_P(Keys, ForagingPanels, ::testing::Values("SPACE", "x"),
                         [](const auto& info) { return std::string(info.param == std::string("x") ? "Letter" : "Space"); });

// One straight complete trip on a display, by the arrow keys or the mouse.
struct Straight {
  const char* name;
  foragingtest::Display display;
  bool mouse;
  int species;
};

class ForagingTrip : public ::testing::TestWithParam<Straight> {};

// Midway along a leg of the drawn path, 2 pixels right and below the points, some pixel within one
// pixel is of the path's colour.
bool PathDrawn(const harness::Run::Picture& pic, int x1, int y1, int x2, int y2, uint32_t colour) {
  const int mx = (x1 + x2) / 2 + 2, my = (y1 + y2) / 2 + 2;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (pic.At(mx + dx, my + dy) == colour) return true;
  return false;
}

// The hit boxes follow the scale: the same trip is judged the same on every display.
TEST_P(ForagingTrip, FourFlowersInOrderThenTheHiveCompleteTheTrip) {
  const Straight& t = GetParam();
  Pupil p(t.display);
  std::string s = ToFirstTrip;
  for (int j = 1; j <= 4; ++j)
    s += (t.mouse ? p.ClickFlower(t.species, j) : p.Flower(t.species, j)) +
         Answer(j == 1 ? "Continuez! " : "bien: continuez! ");
  s += t.mouse ? p.ClickHive() : p.Hive();
  s += "until correctement.\nsnap complete\nkey ENTER\nwait 100\nsnap path\n"
       "wait 1000\nkey SPACE\nuntil à celle proposée\nsnap proposed\nend\n";
  const harness::Run run = RunModule(t.display, s);
  std::cout << "snapshots in " << run.outDir << " (APIVOL_KEEP_TEMP=1 keeps them)\n";
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(Verdicts(run), (std::vector<std::string>{"C'est bien|" + One, "C'est encore|" + Two,
                                                     "C'est encore|(C'est la 3ème fois) ",
                                                     "C'est encore|(C'est la 4ème fois) ", "   De retour à   |" + One,
                                                     "Trajet complet effectué |", "Butinez l'espèce semblable|"}));
  const auto pic = run.Snap("path");
  ASSERT_EQ(pic.width, t.display.mode.maxX + 1);
  const foragingtest::Field& f = p.field();
  for (int k = 0; k <= 4; ++k) {
    const int next = k == 4 ? 0 : k + 1;
    EXPECT_TRUE(PathDrawn(pic, f.x[t.species][k], f.y[t.species][k], f.x[t.species][next], f.y[t.species][next],
                          0xFFFFFF))
        << "leg " << k;
  }
  if (t.display.driver == foragingtest::Ega.driver) {
    const int proposed = ProposedSpecies(run, "proposed");
    EXPECT_GE(proposed, 0);
    EXPECT_NE(proposed, t.species);
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, ForagingTrip,
                         ::testing::Values(Straight{"EgaByTheArrowKeys", foragingtest::Ega, false, 0},
                                           Straight{"EgaByTheMouse", foragingtest::Ega, true, 4},
                                           Straight{"CgaByTheArrowKeys", foragingtest::Cga, false, 0},
                                           Straight{"HerculesByTheArrowKeys", foragingtest::Hercules, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The two rows of fill above and below the text of a key line's box (y, the text's row; length, its
// characters) hold nothing but the fill: nothing of the field is drawn through the box.
int StrayPixelsInKeyLine(const harness::Run::Picture& p, int x, int y, int length) {
  const uint32_t fill = p.At(x - 2, y - 2);
  int stray = 0;
  for (int row : {y - 2, y - 1, y + 8, y + 9})
    for (int px = x - 2; px <= x + 8 * length + 2; ++px) stray += p.At(px, row) != fill;
  return stray;
}

// On every display, CGA's narrow one first: the key lines of the observation and of the exercise
// stand clear of the field drawn under them, and a verdict panel leaves in view the hive it speaks of.
TEST(ForagingScreens, KeyLinesStandClearOfTheFieldAndVerdictsLeaveTheHiveInView) {
  for (const foragingtest::Display& d : {foragingtest::Cga, foragingtest::Ega, foragingtest::Hercules}) {
    Pupil p(d);
    std::string s = "key ENTER\nuntil FAITES VOTRE CHOIX\nkey ENTER\nuntil (touche)-suite\nwait 1500\nsnap observe\n"
                    "key SPACE\n" + Answer("de ces butineuses") + "wait 500\nkey SPACE\n" +
                    Answer("l'une d'entre elles ") + "wait 500\nkey SPACE\n" + Answer("pour butiner") +
                    "wait 200\nsnap trip\n";
    s += p.Flower(0, 2) + "until et recommencez! \nwait 100\nsnap far\nkey ENTER\nwait 200\nsnap after\nend\n";
    const harness::Run run = RunModule(d, s);
    const auto observe = run.Snap("observe"), trip = run.Snap("trip"), far = run.Snap("far"), after = run.Snap("after");
    ASSERT_EQ(observe.width, d.mode.maxX + 1) << d.name << run.stderrText;
    ASSERT_EQ(far.width, d.mode.maxX + 1) << d.name;
    for (const auto& [snap, line] : {std::pair{&observe, "(touche)-suite    (ESC)-QUITTER"},
                                     std::pair{&trip, ".ENTREE)-butinage (ESC)-QUITTER"}}) {
      std::vector<std::string> shown;
      for (const auto& t : run.Events("text"))
        if (t[3].find(line) != std::string::npos) shown = t;
      ASSERT_FALSE(shown.empty()) << d.name << " " << line;
      EXPECT_EQ(StrayPixelsInKeyLine(*snap, std::stoi(shown[0]), std::stoi(shown[1]),
                                     harness::Characters(shown[3])), 0)
          << d.name << ": the field drawn through " << line;
    }
    // The hive, as the field draws it, the same under the verdict as once the verdict is taken away.
    const auto& f = p.field();
    const int x0 = static_cast<int>(std::lround(80 * f.xs)), y0 = static_cast<int>(std::lround(40 * f.ys));
    const int hx = static_cast<int>(std::lround(x0 + 6 * f.xs)), hy = static_cast<int>(std::lround(y0 + 150 * f.ys));
    EXPECT_TRUE(run.Shows("Voyez la distance à la ruche")) << d.name;
    EXPECT_EQ(apivoltest::Differences(after, hx - 6, hy - 11, far, hx - 6, hy - 11, 16, 16), 0)
        << d.name << ": the verdict covers the hive";
  }
}

// A boxed screen printed with I reads on paper as on the screen: each letter of the title and of the
// key line is inked, the box round the letters mostly left blank (a light tint), on EGA and Hercules.
TEST(ForagingScreens, APrintedScreenShowsTheBoxedTextsLetterForLetter) {
  for (const foragingtest::Display& d : {foragingtest::Ega, foragingtest::Hercules}) {
    const std::string work = harness::TempDir("printed");
    const harness::Run run = apivoltest::RunApivol(
        {.script = apivoltest::ToMainMenu + ToFirstTrip + "wait 300\nsnap trip\nkey I\nwait 3000\nend\n",
         .config = {.driver = d.driver},
         .dataDir = DosPath(APIVO_DIR),
         .env = {{"APIVOL_DISPLAY", d.name}, {"APIVOL_IDLE", "10"}, {"APIVOL_PRINTER", work + "/lpt.prn"}},
         .workDir = work});
    const auto screen = run.Snap("trip");
    ASSERT_EQ(screen.width, d.mode.maxX + 1) << d.name << run.stderrText;
    harness::Run printed;
    printed.outDir = work;
    const auto page = printed.Snap("lpt.prn-1");
    ASSERT_EQ(page.width, 1020) << d.name << ": nothing printed";
    constexpr int PageTop = 16;  // two feeds of 8 dots, then a dot a pixel
    for (const char* line : {"OBSERVER LE COMPORTEMENT", ".ENTREE)-butinage (ESC)-QUITTER"}) {
      std::vector<std::string> shown;
      for (const auto& t : run.Events("text"))
        if (t[3].find(line) != std::string::npos) shown = t;
      ASSERT_FALSE(shown.empty()) << line;
      const int x = std::stoi(shown[0]), y = std::stoi(shown[1]), w = 8 * harness::Characters(shown[3]);
      const uint32_t fill = screen.At(x - 2, y - 2);
      int letters = 0, lettersInked = 0, ground = 0, groundInked = 0;
      for (int py = y; py < y + 8; ++py)
        for (int px = x; px < x + w; ++px) {
          const bool inked = page.At(px, PageTop + py) == 0x000000;
          if (screen.At(px, py) != fill) {
            ++letters;
            lettersInked += inked;
          } else {
            ++ground;
            groundInked += inked;
          }
        }
      EXPECT_GT(letters, 0) << d.name << " " << line;
      EXPECT_EQ(lettersInked, letters) << d.name << " " << line;
      EXPECT_LT(groundInked * 8, ground) << d.name << " " << line << ": the box prints as a bar";
    }
  }
}

// A press on a flower where the verdict's panel would stand: the panel moves off the bee's place,
// which stays in view beside the verdict that speaks of it (the pointer itself is taken off while a
// panel waits: the field there is as before the press).
TEST(ForagingScreens, AVerdictNeverCoversTheBee) {
  for (const foragingtest::Display& d : {foragingtest::Cga, foragingtest::Ega}) {  // Hercules has no flower there
    Pupil p(d);
    const auto& f = p.field();
    // A flower in the band of the panel's usual place.
    const int top = static_cast<int>(150 * f.ys) + 2, bottom = top + 32, left = static_cast<int>(120 * f.xs) + 12;
    int species = -1, flower = 0;
    for (int i = 0; i < 7 && species < 0; ++i)
      for (int j = 1; j <= 4 && species < 0; ++j)
        if (f.y[i][j] >= top && f.y[i][j] <= bottom && f.x[i][j] >= left && f.x[i][j] <= left + 200) {
          species = i;
          flower = j;
        }
    ASSERT_GE(species, 0) << d.name << ": no flower under the panel's usual place";
    const std::string s = ToFirstTrip + "wait 300\nsnap trip\n" + p.Flower(species, flower) +
                          "until fois) \nwait 100\nsnap verdict\nend\n";
    const harness::Run run = RunModule(d, s);
    const auto trip = run.Snap("trip"), verdict = run.Snap("verdict");
    ASSERT_EQ(verdict.width, d.mode.maxX + 1) << d.name << run.stderrText;
    EXPECT_EQ(apivoltest::Differences(trip, p.x() - 6, p.y() - 6, verdict, p.x() - 6, p.y() - 6, 13, 13), 0)
        << d.name << ": the verdict covers the bee at " << p.x() << "," << p.y();
    // Moved lower, the panel keeps above the key line: its box (3 pixels round the letters) stays whole.
    std::vector<std::string> keys;
    for (const auto& t : run.Events("text"))
      if (t[3].find(".ENTREE)-butinage (ESC)-QUITTER") != std::string::npos) keys = t;
    ASSERT_FALSE(keys.empty()) << d.name;
    const int kx = std::stoi(keys[0]), ky = std::stoi(keys[1]), kw = 8 * harness::Characters(keys[3]);
    EXPECT_EQ(apivoltest::Differences(trip, kx - 3, ky - 3, verdict, kx - 3, ky - 3, kw + 6, 14), 0)
        << d.name << ": the verdict runs over the key line";
  }
}

}  // namespace

// The menus of APIVOL, headless: the exercise runner started from the main menu and the menu drawn
// again after it, the quit question next to the item, the "S" exit with its closing line, the
// experiments menu starting sociale, and the diskette prompts of a one-drive installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apivol_fixture.h"
#include "files.h"

namespace fs = std::filesystem;
using apivoltest::Config;
using apivoltest::Differences;
using apivoltest::Find;
using apivoltest::ProgramAt;
using apivoltest::RunApivol;
using apivoltest::TextsOf;
using apivoltest::ToMainMenu;
using V = std::vector<std::vector<std::string>>;

namespace {

const std::string Apivo = DosPath(APIVO_DIR);

std::vector<std::string> Modes(const harness::Run& run) {
  std::vector<std::string> modes;
  for (const auto& m : run.Events("mode")) modes.push_back(m.at(0).substr(0, m.at(0).find(' ')));
  return modes;
}

TEST(ApivolMenus, HypothesesRunTheQuestionnaireInTheRunnerAndTheMenuComesBack) {
  const harness::Run run = RunApivol(
      {.script = ToMainMenu + "snap menu\nkey DOWN\nkey ENTER\nuntil quitter\nsnap choice\nkey ENTER\nuntil ESC\nsnap question\n"
                              "key ESC\nkey Q\nuntil CHOISISSEZ\nsnap back\nkey ESC\nuntil QUITTER\nkey O\n",
       .dataDir = Apivo});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.Events("exec"), (V{{Apivo + "\\tutorat3.exe", Apivo + "\\HYPOBS.QCM"}}));
  EXPECT_EQ(run.Events("exit"), (V{{"0"}}));
  // The runner works on the text screen of the same machine, between the two graphics screens.
  EXPECT_EQ(Modes(run), (std::vector<std::string>{"text", "graphics", "text", "graphics", "text"}));
  const int exec = Find(run, "exec", "HYPOBS.QCM");
  const int choice = Find(run, "write", "quitter", exec);
  ASSERT_GT(choice, exec);
  EXPECT_EQ(ProgramAt(run, choice), "tutorat3");
  EXPECT_EQ(run.TextDump("choice").size(), 25u);
  EXPECT_EQ(run.TextDump("question").size(), 25u);
  // Back in APIVOL: the menu screen drawn again, title image included.
  const int back = Find(run, "text", "L'APIVOL OUVRIERE BUTINEUSE", choice);
  ASSERT_GT(back, choice);
  EXPECT_EQ(ProgramAt(run, back), "APIVOL");
  const auto before = run.Snap("menu"), after = run.Snap("back");
  ASSERT_EQ(before.width, 640);
  ASSERT_EQ(after.width, 640);
  EXPECT_EQ(Differences(before, 50, 104, after, 50, 104, 111, 97), 0);
  EXPECT_GT(Differences(before, 0, 0, after, 0, 0, 640, 350), 0);  // the selection moved to item 2
}

TEST(ApivolMenus, EscAsksNextToTheItemAndNoRunsTheMenuAgainOnIt) {
  // ESC on item 1, no; down twice, ESC on item 3, no; ENTREE on that same item: the experiments menu.
  const harness::Run run = RunApivol({.script = ToMainMenu + "key ESC\nuntil QUITTER\nsnap quit1\nkey N\n"
                                                             "key DOWN\nkey DOWN\nkey ESC\nuntil QUITTER\nkey N\n"
                                                             "key ENTER\nuntil EXPERIENCES\nend\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  const V quits = TextsOf(run, "Pour QUITTER");
  ASSERT_EQ(quits.size(), 2u);
  // Two items further down, two rows of the menu further down (27 design units each).
  EXPECT_EQ(std::stoi(quits[1][1]) - std::stoi(quits[0][1]), 54);
  EXPECT_EQ(quits[0][0], quits[1][0]);
  EXPECT_EQ(quits[0][2], "15");
  // No redrawing after a no: the heading is drawn once for the main menu.
  EXPECT_EQ(TextsOf(run, "L'APIVOL OUVRIERE BUTINEUSE").size(), 1u);
  EXPECT_TRUE(run.Shows("EXPERIENCES"));
  const auto shot = run.Snap("quit1");
  ASSERT_EQ(shot.width, 640);
  // The question opens on the menu's red box: it is blue there, so that both read.
  EXPECT_EQ(shot.At(std::stoi(quits[0][0]) - 4, std::stoi(quits[0][1]) + 4), 0x0000AAu);
  EXPECT_EQ(shot.At(215, 150), 0xAA0000u);  // the menu's box beside it
}

TEST(ApivolMenus, EscThenOEndsTheProgramInTextMode) {
  const harness::Run run = RunApivol({.script = ToMainMenu + "key ESC\nuntil QUITTER\nkey O\n"});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Modes(run).back(), "text");
  EXPECT_FALSE(run.Shows("Faites:SOCIALE"));
}

// From the main menu to entry 5 of the experiments menu.
const std::string ToSociale =
    ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey UP\nkey UP\nkey ENTER\n";

struct Leaving {
  const char* name;
  char kind;
  std::string keys;  // from the title screen to the S answer
  const char* line;
  size_t quitQuestions;
};

class ApivolSExit : public ::testing::TestWithParam<Leaving> {};

// S to a quit question leaves every menu at once and tells where to start sociale.
TEST_P(ApivolSExit, EndsWithTheInstructionToStartSociale) {
  const Leaving& l = GetParam();
  const harness::Run run =
      RunApivol({.script = l.keys, .config = {.kind = l.kind}, .env = {{"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Modes(run).back(), "text");
  const V writes = run.Events("write");
  ASSERT_GE(writes.size(), 2u);
  EXPECT_EQ(writes[writes.size() - 2].back() + writes.back().back(), l.line);
  EXPECT_EQ(writes.back().at(0), "24");  // on the same line
  EXPECT_EQ(TextsOf(run, "Pour QUITTER").size(), l.quitQuestions);
}

INSTANTIATE_TEST_SUITE_P(
    Installations, ApivolSExit,
    ::testing::Values(
        Leaving{"HardDisk", '3', ToMainMenu + "key ESC\nuntil QUITTER\nkey S\n",
                "Faites:SOCIALE+<ENTREE> dans le répertoire APIVO.", 1},
        Leaving{"Diskettes", '1', ToMainMenu + "key ESC\nuntil QUITTER\nkey s\n",
                "Faites:SOCIALE+<ENTREE>au niveau de la disquette 2.", 1},
        Leaving{"FromExperiments", '3',
                ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey ESC\nuntil QUITTER\nkey S\n",
                "Faites:SOCIALE+<ENTREE> dans le répertoire APIVO.", 1},
        Leaving{"FromTheDisketteRetry", '1', ToSociale + "until touche.\nkey SPACE\nuntil la touche O\nkey S\n",
                "Faites:SOCIALE+<ENTREE>au niveau de la disquette 2.", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApivolMenus, ExperimentsEntryFiveStartsSocialeWhenTheConfigurationAllows) {
  const std::string data = DosPath(apivoltest::DataDirWithSociale());
  harness::Run run = RunApivol({.script = ToSociale + "until EXPERIENCES\nend\n", .dataDir = data});
  EXPECT_EQ(run.Events("exec"), (V{{data + "\\sociale.exe", data + "\\"}}));
  EXPECT_EQ(run.Events("exit"), (V{{"7"}}));  // the test child's code: it ran
  EXPECT_FALSE(run.Shows("Mettez la disquette"));
  // Graphics stays open around sociale.
  EXPECT_EQ(Modes(run), (std::vector<std::string>{"text", "graphics"}));
  EXPECT_EQ(TextsOf(run, "EXPERIENCES").size(), 2u);  // the menu drawn again afterwards

  run = RunApivol({.script = ToSociale + "wait 500\nend\n", .config = {.startsSociale = '2'}, .dataDir = data});
  EXPECT_TRUE(run.Events("exec").empty());
}

TEST(ApivolMenus, OneDriveAsksForDisketteTwoAndRejectsTheWrongOne) {
  // Diskette 1 stays in the drive: wrong twice, the second time the user gives up.
  const std::string data = DosPath(apivoltest::DataDirWithSociale());
  const harness::Run run = RunApivol(
      {.script = ToSociale + "until touche.\nsnap insert\nkey SPACE\nuntil la touche O\nsnap wrong\nkey O\n"
                             "until touche.\nkey SPACE\nuntil la touche O\nkey N\nwait 500\nend\n",
       .config = {.kind = '1', .identity = 'A'},
       .dataDir = data,
       .env = {{"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  for (const char* line : {"Mettez la disquette 2", "à la place de la 1", "et frappez une touche."})
    EXPECT_EQ(TextsOf(run, line).size(), 2u) << line;
  EXPECT_EQ(TextsOf(run, "Ce n'est pas").size(), 2u);
  EXPECT_EQ(TextsOf(run, "La disquette 2").size(), 2u);
  EXPECT_EQ(TextsOf(run, "Pour une nouvelle ").size(), 2u);
  EXPECT_TRUE(run.Events("exec").empty());
  // The par_ab.dat of the diskette is read at each answer.
  int reads = 0;
  for (const auto& o : run.Events("open")) reads += o.at(0).find("par_ab.dat") != std::string::npos;
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(run.Snap("insert").width, 640);
  EXPECT_EQ(run.Snap("wrong").width, 640);
}

TEST(ApivolMenus, OneDriveGoesOnWithTheRightDiskette) {
  const std::string data = DosPath(apivoltest::DataDirWithSociale());
  const harness::Run run = RunApivol({.script = ToSociale + "until touche.\nkey SPACE\nuntil EXPERIENCES\nend\n",
                                      .config = {.kind = '1', .identity = 'B'},
                                      .dataDir = data,
                                      .env = {{"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(TextsOf(run, "Mettez la disquette 2").size(), 1u);
  EXPECT_FALSE(run.Shows("Ce n'est pas"));
  EXPECT_EQ(run.Events("exec"), (V{{data + "\\sociale.exe", data + "\\"}}));
}

// A grey item chosen in a menu on a two-colour display: its letters stand out of the ink bar (grey is
// the ink there, so it gives way to the fill colour).
TEST(ApivolMenus, ChosenGreyItemsStayReadableOnHercules) {
  struct Case {
    std::string script, item;
  };
  const Case cases[] = {
      {ToMainMenu + "key DOWN\nwait 100\nsnap chosen\nend\n", "Elaborer des hypothèses"},
      {ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey ENTER\nuntil QUITTER L'EXPERIENCE\n"
                    "wait 100\nsnap chosen\nend\n",
       "Concevoir l'expérience"},
  };
  for (const Case& c : cases) {
    const harness::Run run =
        RunApivol({.script = c.script, .config = {.driver = 7}, .env = {{"APIVOL_DISPLAY", "hercules"}}});
    EXPECT_EQ(run.exitCode, 124) << run.stderrText;
    const V shown = TextsOf(run, c.item);
    ASSERT_FALSE(shown.empty()) << c.item;
    const int x = std::stoi(shown.back()[0]), y = std::stoi(shown.back()[1]);
    const auto shot = run.Snap("chosen");
    ASSERT_EQ(shot.width, 720);
    int ink = 0, dark = 0;
    for (int py = y; py < y + 7; ++py)
      for (int px = x; px < x + 8 * 22; ++px) (shot.At(px, py) != 0 ? ink : dark) += 1;
    EXPECT_GT(ink, 8 * 22 * 7 / 2) << c.item;  // the bar
    EXPECT_GT(dark, 100) << c.item;            // the letters on it
  }
}

}  // namespace

// A grey item on the sixteen colours: grey on the menu's fill while another item is chosen; chosen, on
// its yellow bar, in a colour that reads there (a contrast of at least 4.5, measured on the screen).
TEST(ApivolMenus, ChosenGreyItemsReadOnTheirBarOnEga) {
  struct Case {
    std::string script, item;
    bool chosen;
  };
  const std::string toSteps = ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey ENTER\n"
                                           "until QUITTER L'EXPERIENCE\n";
  const Case cases[] = {
      {ToMainMenu + "key DOWN\nwait 100\nsnap chosen\nend\n", "Elaborer des hypothèses", true},
      {ToMainMenu + "wait 100\nsnap chosen\nend\n", "Elaborer des hypothèses", false},
      {toSteps + "wait 100\nsnap chosen\nend\n", "Concevoir l'expérience", true},
      {toSteps + "key DOWN\nwait 100\nsnap chosen\nend\n", "Concevoir l'expérience", false},
      {ToMainMenu + "key ENTER\nuntil FAITES VOTRE CHOIX\nkey DOWN\nwait 100\nsnap chosen\nend\n",
       "Questions à choix multiples", true},
  };
  for (const Case& c : cases) {
    const harness::Run run = RunApivol({.script = c.script, .env = {{"APIVOL_DISPLAY", "ega"}}});
    EXPECT_EQ(run.exitCode, 124) << run.stderrText;
    const V shown = TextsOf(run, c.item);
    ASSERT_FALSE(shown.empty()) << c.item;
    const int x = std::stoi(shown.back()[0]), y = std::stoi(shown.back()[1]);
    const auto shot = run.Snap("chosen");
    ASSERT_EQ(shot.width, 640);
    // The item's own cells: the bar (or the fill) and its letters.
    const harness::GroundAndInk g = harness::GroundAndInkOf(shot, x, y, 8 * 22, 8);
    if (c.chosen) {
      EXPECT_EQ(g.ground, 0xFFFF55u) << c.item;  // the yellow bar
      EXPECT_GE(harness::Contrast(g.ground, g.ink), 4.5) << c.item << std::hex << " ink " << g.ink;
    } else {
      EXPECT_EQ(g.ink, 0xAAAAAAu) << c.item;  // grey still tells a text step
    }
  }
}

// The start of APIVOL, headless from the installation directory: the speed test, the adaptation check
// and its messages, the two-drive notice, the write-protect warning, the title screen with its bees
// and its reduced framed copy, the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apivol_fixture.h"

using apivoltest::Config;
using apivoltest::Differences;
using apivoltest::Find;
using apivoltest::RunApivol;
using apivoltest::TextsOf;
using apivoltest::TimeAt;
using V = std::vector<std::vector<std::string>>;

namespace {

bool OpensGraphics(const harness::Run& run) {
  for (const auto& m : run.Events("mode"))
    if (m.at(0).rfind("graphics", 0) == 0) return true;
  return false;
}

TEST(ApivolStart, SpeedTestTitleScreenWithItsBeesAndTheMainMenu) {
  const harness::Run run = RunApivol(
      {.script = "until BUTINEUSE\nsnap title\nwait 3000\nsnap bees\nkey SPACE\nuntil CHOISISSEZ\nsnap menu\n"
                 "key ESC\nuntil QUITTER\nkey O\n"});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;

  // The speed test comes first, in text mode, for 50 seconds of the machine.
  const int speed = Find(run, "write", "Veuillez patienter pendant le test de la rapidité de la machine");
  const int graphics = Find(run, "mode", "graphics");
  ASSERT_GE(speed, 0);
  ASSERT_GT(graphics, speed);
  EXPECT_GE(TimeAt(run, graphics) - TimeAt(run, speed), 50000);
  EXPECT_EQ(run.Events("mode").at(1), (std::vector<std::string>{"graphics 3 1 640x350"}));

  // The title: its three words large, the credits small, no warning on a hard disk.
  EXPECT_EQ(TextsOf(run, "L'APIVOL"), (V{{"10", "50", "15", "L'APIVOL"}}));
  EXPECT_EQ(TextsOf(run, "OUVRIERE"), (V{{"20", "100", "11", "OUVRIERE"}}));
  EXPECT_EQ(TextsOf(run, "BUTINEUSE"), (V{{"30", "150", "10", "BUTINEUSE"}}));
  EXPECT_EQ(TextsOf(run, "Logiciel:"), (V{{"564", "10", "15", "Logiciel:"}}));
  EXPECT_EQ(TextsOf(run, "projet"), (V{{"564", "20", "15", "projet"}}));
  EXPECT_EQ(TextsOf(run, "APIVOL"), (V{{"559", "30", "15", "APIVOL"}}));
  EXPECT_EQ(TextsOf(run, "APIVOL - logiciel libre d'enseignement"),
            (V{{"10", "341", "11", "APIVOL - logiciel libre d'enseignement"}}));
  EXPECT_FALSE(run.Shows("NE PAS PROTEGER"));

  const auto title = run.Snap("title"), bees = run.Snap("bees"), menu = run.Snap("menu");
  ASSERT_EQ(title.width, 640);
  ASSERT_EQ(bees.width, 640);
  ASSERT_EQ(menu.width, 640);
  // Bees fly over the drawing: a few small images, nothing else changes.
  const int moved = Differences(title, 0, 0, bees, 0, 0, 640, 350);
  EXPECT_GT(moved, 0);
  EXPECT_LT(moved, 7 * 81);
  // The main menu shows the reduced framed copy of the title drawing at 50, 104.
  EXPECT_EQ(Differences(title, 19, 223, menu, 50, 104, 111, 97), 0);

  // The main menu: its heading, its items (the second one grey, the quit item not red) and the hint.
  EXPECT_TRUE(run.Shows("L'APIVOL OUVRIERE BUTINEUSE"));
  EXPECT_EQ(TextsOf(run, "Elaborer des hypothèses").at(0).at(2), "7");
  EXPECT_EQ(TextsOf(run, "QUITTER LE LOGICIEL").at(0).at(2), "14");
  EXPECT_TRUE(run.Shows("(↑↓ ENTREE)-Choix   (ESC)-Abandon "));
  for (const char* item : {"  CHOISISSEZ UNE OPTION   ", "Observer butiner", "Expérimenter", "Morphologie anatomie"})
    EXPECT_FALSE(TextsOf(run, item).empty()) << item;
}

struct Adaptation {
  const char* display;
  uint8_t driver;
  bool fits;
};

class ApivolAdaptation : public ::testing::TestWithParam<Adaptation> {};

// A display the package was not adapted to gets the message, which stays until a key, and the program
// ends before graphics.
TEST_P(ApivolAdaptation, ConfiguredDriverMustFitTheDisplay) {
  const Adaptation& a = GetParam();
  const harness::Run run =
      RunApivol({.script = a.fits ? "until BUTINEUSE\nend\n" : "until Une touche pour terminer\nwait 2000\nsnap waiting\nkey SPACE\n",
                 .config = {.driver = a.driver},
                 .env = {{"APIVOL_DISPLAY", a.display}}});
  const V first = {{"1", "1", "7", "0", "Vous devez adapter le logiciel à la machine en tapant ADAPTE"}};
  const V second = {{"1", "2", "7", "0", "au niveau de la disquette 2 ou du répertoire APIVO "}};
  if (a.fits) {
    EXPECT_EQ(run.exitCode, 124);
    EXPECT_TRUE(OpensGraphics(run));
    EXPECT_TRUE(run.Shows("BUTINEUSE"));
    EXPECT_FALSE(run.Shows("Vous devez adapter"));
  } else {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(OpensGraphics(run));
    const V writes = run.Events("write");
    ASSERT_GE(writes.size(), 4u);
    EXPECT_EQ(V(writes.end() - 3, writes.end() - 1), (V{first[0], second[0]}));
    EXPECT_EQ(writes.back().back(), "Une touche pour terminer.");
    const auto waiting = run.TextDump("waiting");
    ASSERT_GE(waiting.size(), 3u);
    EXPECT_EQ(waiting[0].rfind("Vous devez adapter le logiciel à la machine en tapant ADAPTE", 0), 0u);
    EXPECT_EQ(waiting[2].rfind("Une touche pour terminer.", 0), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, ApivolAdaptation,
                         ::testing::Values(Adaptation{"vga", 1, false}, Adaptation{"vga", 3, true},
                                           Adaptation{"ega", 3, true}, Adaptation{"ega", 7, false},
                                           Adaptation{"hercules", 3, false}, Adaptation{"hercules", 7, true},
                                           Adaptation{"cga", 3, false}, Adaptation{"cga", 1, true},
                                           // A display byte that names no adapter is no adaptation.
                                           Adaptation{"vga", 9, true}, Adaptation{"vga", 2, false},
                                           Adaptation{"vga", 5, false}, Adaptation{"vga", 8, false},
                                           Adaptation{"ega", 10, false}, Adaptation{"vga", 200, false}),
                         [](const auto& info) {
                           return std::string(info.param.display) + "_driver" + std::to_string(info.param.driver);
                         });

struct Notice {
  const char* name;
  char noticeByte;
  const char* script;
  bool notice, runs;
};

class ApivolTwoDrives : public ::testing::TestWithParam<Notice> {};

// On two drives the user is told where the diskettes go and starts the program with O.
TEST_P(ApivolTwoDrives, NoticeAsksForO) {
  const Notice& n = GetParam();
  const harness::Run run = RunApivol({.script = n.script, .config = {.kind = '2', .twoDriveNotice = n.noticeByte},
                                      .env = {{"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.Shows("Le programme est adapté pour l'utilisation en double lecteur."), n.notice);
  EXPECT_EQ(run.Shows("La disquette 1 doit être en A et la disquette 2 en B."), n.notice);
  EXPECT_EQ(run.Shows("Pour avoir l'exécution frapper O "), n.notice);
  EXPECT_EQ(OpensGraphics(run), n.runs);
  if (n.runs) {
    EXPECT_TRUE(run.Shows("NE PAS PROTEGER EN ECRITURE"));
  } else {
    EXPECT_EQ(run.exitCode, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ApivolTwoDrives,
                         ::testing::Values(Notice{"N", ' ', "until frapper O\nkey N\n", true, false},
                                           Notice{"o", ' ', "until frapper O\nkey o\nuntil DURANT\nend\n", true, true},
                                           Notice{"Suppressed", '*', "until DURANT\nend\n", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// On diskettes the warning stays about 5 seconds, or until a key.
// The credit line along the bottom of the title screen is drawn clear of the flower field on every
// display: in its band only its own colour is lit (CGA's 200 rows bring the two closest).
TEST(ApivolStart, TheBottomCreditLineStandsClearOfTheDrawing) {
  for (const auto& [display, driver] : {std::pair{"ega", 3}, std::pair{"cga", 1}, std::pair{"hercules", 7}}) {
    const harness::Run run = RunApivol({.script = "until BUTINEUSE\nsnap title\nend\n",
                                        .config = {.driver = static_cast<uint8_t>(driver)},
                                        .env = {{"APIVOL_DISPLAY", display}}});
    EXPECT_EQ(run.exitCode, 124) << run.stderrText;
    const V credit = TextsOf(run, "APIVOL - logiciel libre d'enseignement");
    ASSERT_EQ(credit.size(), 1u) << display;
    const int x = std::stoi(credit[0][0]), y = std::stoi(credit[0][1]);
    const auto title = run.Snap("title");
    ASSERT_GT(title.width, 0) << display;
    const uint32_t ink = title.At(x + 1, y + 1);  // the upright of the A
    ASSERT_NE(ink, 0u) << display;
    int others = 0;
    for (int py = y - 1; py < y + 8; ++py)
      for (int px = x; px < x + 8 * 38; ++px) others += title.At(px, py) != 0 && title.At(px, py) != ink;
    EXPECT_EQ(others, 0) << display;
  }
}

// In CGA's four colours every flower of the title is filled in a colour of its own against its stems:
// the tulip head is not lost in black, the buttercup not in the colour of the leaves.
TEST(ApivolStart, OnCgaTheTitleFlowersStandOutFromTheirStems) {
  const harness::Run run = RunApivol({.script = "until BUTINEUSE\nsnap title\nend\n", .config = {.driver = 1},
                                      .env = {{"APIVOL_DISPLAY", "cga"}}});
  const auto title = run.Snap("title");
  ASSERT_EQ(title.width, 320) << run.stderrText;
  // The drawing's points at x 2 x + 35, y 1.75 x 200 / 350 = y on the 320 x 200 screen.
  const uint32_t tulip = title.At(134, 67), buttercup = title.At(81, 112), leaf = title.At(114, 130);
  EXPECT_NE(leaf, 0u);
  EXPECT_NE(tulip, 0u);
  EXPECT_NE(buttercup, 0u);
  EXPECT_NE(tulip, leaf);
  EXPECT_NE(buttercup, leaf);
}

TEST(ApivolStart, WriteProtectWarningOnADisketteInstallation) {
  harness::Run run = RunApivol({.script = "until DURANT\nsnap warning\nuntil BUTINEUSE\nend\n",
                                .config = {.kind = '1'},
                                .env = {{"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  for (const char* line : {"NE PAS PROTEGER EN ECRITURE", "LA OU LES DISQUETTE(S)", "DURANT L'UTILISATION !"}) {
    ASSERT_EQ(TextsOf(run, line).size(), 1u) << line;
    EXPECT_EQ(TextsOf(run, line)[0][2], "15") << line;
  }
  const int warning = Find(run, "text", "DURANT L'UTILISATION !");
  const int title = Find(run, "text", "L'APIVOL", warning);
  ASSERT_GT(title, warning);
  EXPECT_GE(TimeAt(run, title) - TimeAt(run, warning), 5000);
  EXPECT_LT(TimeAt(run, title) - TimeAt(run, warning), 5500);
  const auto shot = run.Snap("warning");
  ASSERT_EQ(shot.width, 640);
  const auto at = TextsOf(run, "LA OU LES DISQUETTE(S)")[0];
  EXPECT_EQ(shot.At(std::stoi(at[0]) - 4, std::stoi(at[1]) + 4), 0xAA0000u);  // on red

  // A key cuts it short (a key typed before the warning was up is dropped).
  run = RunApivol({.script = "until DURANT\nwait 100\nkey SPACE\nuntil BUTINEUSE\nend\n",
                   .config = {.kind = '1'},
                   .env = {{"APIVOL_IDLE", "20"}}});
  const int cut = Find(run, "text", "DURANT L'UTILISATION !");
  ASSERT_GE(cut, 0);
  const int after = Find(run, "text", "L'APIVOL", cut);
  ASSERT_GT(after, cut);
  EXPECT_LT(TimeAt(run, after) - TimeAt(run, cut), 200);
}

// The title drawing is part of the installation: without it the program stops with the run-time
// error that names it.
TEST(ApivolStart, AMissingTitleDrawingIsAFatalInputOutputError) {
  const std::string data = harness::TempDir("nodrawing");
  harness::WriteFile(data + "/figabz.bin", harness::ReadFile(std::string(APIVO_DIR) + "/figabz.bin"));
  const harness::Run run = RunApivol({.script = "until BUTINEUSE\nend\n", .dataDir = data});
  EXPECT_EQ(run.exitCode, 2);
  ASSERT_EQ(run.Events("error").size(), 1u);
  EXPECT_NE(run.Events("error")[0].back().find("butfla.dat"), std::string::npos);
}

}  // namespace

namespace {

// On the real clock the speed test's Delay(50000) shows nothing moving: it passes at once and the
// clock moves on by its length, so the title comes at the same machine time as on the exact virtual
// clock, the measured factor the same.
TEST(ApivolStart, TheSpeedTestTakesNoRealTimeAndMeasuresTheSameFactor) {
  const harness::Run virtualRun = RunApivol({.script = "until BUTINEUSE\nend\n"});
  const harness::Run realRun = RunApivol({.script = "until BUTINEUSE\nend\n", .env = {{"APIVOL_CLOCK", "real"}}});
  ASSERT_EQ(realRun.exitCode, 124) << realRun.stderrText;
  EXPECT_EQ(realRun.Events("wait"), (std::vector<std::vector<std::string>>{{"skip", "50000"}}));
  EXPECT_TRUE(virtualRun.Events("wait").empty());
  const int inVirtual = Find(virtualRun, "text", "BUTINEUSE"), inReal = Find(realRun, "text", "BUTINEUSE");
  ASSERT_GE(inVirtual, 0);
  ASSERT_GE(inReal, 0);
  EXPECT_GE(TimeAt(realRun, inReal), 50000);
  EXPECT_NEAR(TimeAt(realRun, inReal), TimeAt(virtualRun, inVirtual), 1000);
}

}  // namespace

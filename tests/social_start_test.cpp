// The start of sociale, headless: the calibration that adapte starts, the launcher, the data
// directory and mode of the command line, the clear stop when a data file is missing, the module menu
// and its leaving, and sociale started from APIVOL's experiments menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config_layout.h"
#include "apivol_fixture.h"
#include "sociale_fixture.h"

using socialetest::Installed;
using socialetest::RunSociale;
using socialetest::ToSocialMenu;

namespace {

size_t Count(const harness::Run& run, const std::string& text) { return apivoltest::TextsOf(run, text).size(); }

TEST(SocialStart, TheCalibrationAfterAdapteStoresTheTimingAndWritesTheLauncher) {
  const auto& i = Installed();
  const harness::Run& run = i.adaptation;
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  // adapte started sociale with the data directory and A: one dance, counted, under the notice.
  EXPECT_EQ(run.Events("exec"), (std::vector<std::vector<std::string>>{{".\\sociale.exe", ".\\ A"}}));
  EXPECT_TRUE(run.Shows("Appuyez sur une touche s.v.p.."));
  EXPECT_TRUE(run.Shows("Patientez quelques secondes"));
  const std::string config = harness::ReadFile(i.dir + "/par_ab.dat");
  ASSERT_EQ(config.size(), static_cast<size_t>(ConfigBytes));
  const int timing = static_cast<uint8_t>(config[CfgTimingHigh]) * 256 + static_cast<uint8_t>(config[CfgTimingLow]);
  EXPECT_GT(timing, 0);
  EXPECT_LE(timing, 1999);
  EXPECT_EQ(Count(run, std::to_string(timing)), 1u) << "the measured value shown";
  EXPECT_EQ(config[CfgRecalibrate], 0) << "the recalibration is done";
  EXPECT_EQ(config[CfgDriver], 3);
  // Ten tours of the dance at full speed take more than the notice alone.
  const int begin = apivoltest::Find(run, "text", "Patientez quelques secondes");
  const int end = apivoltest::Find(run, "text", std::to_string(timing), begin);
  ASSERT_GE(begin, 0);
  ASSERT_GT(end, begin);
  // TimingWord is the dance's time in hundredths, divided by 3 (the clock's hundredths round it).
  EXPECT_NEAR((apivoltest::TimeAt(run, end) - apivoltest::TimeAt(run, begin)) / 30.0, timing, 1.0);

  EXPECT_EQ(harness::ReadFile(i.dir + "/APIVOL.BAT"), "@echo off\r\nCLS\r\n.\\APIVOL.EXE .\\\r\n");
  EXPECT_TRUE(run.Shows("Lancement depuis " + i.dos + "\\ avec APIVOL <ENTREE>"));
  // Once a key has answered it, the request to press one leaves the screen to the notice: its text is
  // wiped (written in black) before the notice is shown.
  const int asked = apivoltest::Find(run, "text", "Appuyez sur une touche");
  const int wiped = apivoltest::Find(run, "text", "Appuyez sur une touche", asked + 1);
  ASSERT_GT(wiped, asked);
  EXPECT_EQ(harness::SplitTabs(run.trace[wiped])[5], "0");
  EXPECT_LT(wiped, begin);
  // The calibration ends in text mode, with no menu.
  EXPECT_FALSE(run.Shows("EXPERIENCES SUR LA VIE SOCIALE"));
}

TEST(SocialStart, ArgumentsChooseTheDataDirectoryAndTheCalibration) {
  const auto& i = Installed();
  // The data directory and A: the data come from there and the run calibrates.
  const std::string work = harness::TempDir("sociale-launcher");
  harness::Run run = RunSociale(
      {.script = "until Appuyez\nwait 100\nkey SPACE\n", .args = {i.dos + "\\", "A"}, .workDir = work});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  // The launcher in the current directory starts APIVOL from the data directory.
  EXPECT_EQ(harness::ReadFile(work + "/APIVOL.BAT"),
            "@echo off\r\nCLS\r\n" + i.dos + "\\APIVOL.EXE " + i.dos + "\\\r\n");
  EXPECT_TRUE(run.Shows("Lancement depuis " + socialetest::DosText(work) + "\\ avec APIVOL <ENTREE>"));
  bool fromThere = false;
  for (const auto& e : run.Events("open"))
    fromThere |= e.size() >= 3 && e[0] == i.dos + "\\dirtout.bin" && e[2] == "ok";
  EXPECT_TRUE(fromThere);

  // APIVOL.BAT cannot be created (a directory holds its name): no launcher and no line about it.
  const std::string blocked = harness::TempDir("sociale-blocked");
  std::filesystem::create_directory(blocked + "/APIVOL.BAT");
  run = RunSociale({.script = "until Appuyez\nwait 100\nkey SPACE\n", .args = {i.dos + "\\", "A"}, .workDir = blocked});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_FALSE(run.Shows("Lancement depuis"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/APIVOL.BAT"));

  // The data directory alone: the menu, unless a recalibration is pending.
  run = RunSociale({.script = ToSocialMenu + "end\n", .args = {i.dos + "\\"}});
  EXPECT_TRUE(run.Shows("EXPERIENCES SUR LA VIE SOCIALE"));
  EXPECT_FALSE(run.Shows("Appuyez sur une touche"));
  // A third argument is no mode.
  run = RunSociale({.script = ToSocialMenu + "end\n", .args = {i.dos + "\\", "A", "X"}});
  EXPECT_TRUE(run.Shows("EXPERIENCES SUR LA VIE SOCIALE"));
  // A pending recalibration ('#' in byte 99) does not need ronds.map.
  const std::string noChart = socialetest::InstallationWithout({"ronds.map"});
  run = RunSociale({.script = "until Appuyez\nwait 100\nkey SPACE\n",
                    .config = {{99, '#'}},
                    .args = {socialetest::DosText(noChart), "A"}});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.Shows("Lancement depuis"));
}

TEST(SocialStart, APendingCalibrationAtAnOrdinaryStartGoesOnToTheMenu) {
  // Started plainly with '#' in byte 99: the machine is measured, then the module runs in graphics.
  const std::string work = harness::TempDir("sociale-pending");
  harness::Run run = RunSociale({.script = "until Appuyez\nwait 100\nkey SPACE\n" + ToSocialMenu + "snap menu\nend\n",
                                 .config = {{99, '#'}},
                                 .workDir = work});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_TRUE(run.Shows("Lancement depuis"));
  EXPECT_TRUE(run.Shows("EXPERIENCES SUR LA VIE SOCIALE"));
  EXPECT_EQ(harness::ReadFile(work + "/par_ab.dat").at(99), 0);
  EXPECT_GT(run.Snap("menu").width, 0);

  // From APIVOL: the experiments menu comes back on a graphics screen.
  const auto& i = Installed();
  const std::string apivolWork = harness::TempDir("apivol-pending");
  std::string config = apivoltest::ConfigImage({});
  config[CfgRecalibrate] = '#';
  harness::WriteFile(apivolWork + "/par_ab.dat", config);
  harness::Options o;
  o.program = i.dir + "/APIVOL";
  o.args = {i.dos};
  o.workDir = apivolWork;
  o.script = apivoltest::ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey UP\nkey UP\nkey ENTER\n"
             "until Appuyez\nwait 100\nkey SPACE\n" + ToSocialMenu + "key ESC\nuntil Pour QUITTER\nkey O\n"
             "until Ablation des antennes\nend\n";
  run = harness::RunHeadless(o);
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  const auto modes = run.Events("mode");
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.back()[0].rfind("graphics", 0), 0u) << modes.back()[0];
  EXPECT_EQ(run.Snap("end").width, 640);
}

TEST(SocialStart, AMissingDataFileIsNamedInAClearLineAndStopsTheProgram) {
  struct Case {
    const char* file;
    const char* line;
    const char* hint;
  };
  for (const Case& c : {Case{"ronds.map", "Le fichier ronds.map est introuvable.", "ADAPTE /CARTE"},
                        Case{"ruche.map", "Le fichier ruche.map est introuvable.", "ADAPTE /CARTE"},
                        Case{"dirtout.bin", "Le fichier dirtout.bin est introuvable.", "répertoire des données"}}) {
    const std::string data = socialetest::InstallationWithout({c.file});
    const harness::Run run = RunSociale({.script = "", .dataDir = data});
    EXPECT_EQ(run.exitCode, 2) << c.file;
    EXPECT_TRUE(run.Shows(c.line)) << c.file;
    EXPECT_NE(apivoltest::Find(run, "write", c.hint), -1) << c.file;
    const auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), 1u) << c.file;
    EXPECT_NE(errors[0][1].find(c.file), std::string::npos);
    EXPECT_FALSE(run.Shows("EXPERIENCES SUR LA VIE SOCIALE"));
  }
  // A picture cut short is said so.
  const std::string data = socialetest::InstallationWithout({"ruche.map"});
  harness::WriteFile(data + "/ruche.map", std::string(100, '\0'));
  const harness::Run run = RunSociale({.script = "", .dataDir = data});
  EXPECT_EQ(run.exitCode, 100);
  EXPECT_TRUE(run.Shows("Le fichier ruche.map est incomplet."));
}

TEST(SocialMenu, EscapeAsksToQuitAndDecliningKeepsTheScreen) {
  const harness::Run run = RunSociale({.script = ToSocialMenu + "snap menu\nkey ESC\nuntil Pour QUITTER\nkey N\n"
                                                                "wait 300\nkey ESC\nuntil Pour QUITTER\nkey O\n"});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Count(run, "EXPERIENCES SUR LA VIE SOCIALE"), 1u) << "not drawn again after N";
  EXPECT_EQ(Count(run, "Pour QUITTER"), 2u);
  for (const char* item : {"Observer leur comportement", "Indiquer une position", "Faire varier la distance",
                           "Changer la position", "Danser pour informer", "Retrouver la fleur", "Conclure",
                           "QUITTER LA VIE SOCIALE"})
    EXPECT_TRUE(run.Shows(item)) << item;
  // The quit item is drawn in the caller's colour (its 0xE3 marker), not in light red.
  for (const auto& t : apivoltest::TextsOf(run, "QUITTER LA VIE SOCIALE")) EXPECT_NE(t[2], "12");
  const auto menu = run.Snap("menu");
  ASSERT_GT(menu.width, 0);
  socialetest::WritePng(socialetest::SnapshotPath("menu"), menu);
}

// The menu stands in the middle of the screen on every display: its longest item (26 characters of 8
// pixels, as wide as the panel less its margins) is centred.
TEST(SocialMenu, StandsInTheMiddleOfTheScreenOnEveryDisplay) {
  for (const std::string display : {"vga", "cga", "hercules"}) {
    const harness::Run run = RunSociale({.script = ToSocialMenu + "snap menu\nend\n", .display = display});
    const auto items = apivoltest::TextsOf(run, "Observer leur comportement");
    ASSERT_FALSE(items.empty()) << display;
    const double centre = std::stoi(items[0][0]) + 4 * 26, middle = (run.Snap("menu").width - 1) / 2.0;
    EXPECT_NEAR(centre, middle, 1.0) << display;
  }
}

TEST(SocialMenu, OnOneDriveLeavingAsksForDisketteOneAndEntriesKeepTheirSelection) {
  // Entry 4 and back: the menu comes back with entry 4 selected (drawn in the fill colour).
  const std::string toEntryFour = ToSocialMenu + socialetest::Choose(4) +
                                  "until ACTIONS\nwait 100\nkey ESC\nuntil Pour QUITTER\nkey O\n"
                                  "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\n";
  harness::Run run = RunSociale({.script = toEntryFour + "key ESC\nuntil Pour QUITTER\nkey O\nuntil touche.\n"
                                                         "wait 100\nkey SPACE\n",
                                 .config = {{4, '1'}, {98, 'A'}}});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  int inverse = 0;
  for (const auto& t : apivoltest::TextsOf(run, "Changer la position")) inverse += t[2] == "1";
  EXPECT_GE(inverse, 2) << "selected before and after the exercise";
  EXPECT_TRUE(run.Shows("Mettez la disquette 1"));

  // Byte 15 '*': no diskette asked for.
  run = RunSociale({.script = ToSocialMenu + "key ESC\nuntil Pour QUITTER\nkey O\n",
                    .config = {{4, '1'}, {15, '*'}}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.Shows("Mettez la disquette"));
}

TEST(SocialMenu, ApivolStartsSocialeInTheSameWindowAndComesBack) {
  const auto& i = Installed();
  const std::string toSociale = apivoltest::ToMainMenu +
                                "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey UP\nkey UP\nkey ENTER\n";
  const harness::Run run = apivoltest::RunApivol(
      {.script = toSociale + ToSocialMenu + "snap sociale\nkey ESC\nuntil Pour QUITTER\nkey O\n"
                                            "until Ablation des antennes\nsnap back\nend\n",
       .dataDir = i.dos});
  ASSERT_EQ(run.Events("exec").size(), 1u) << run.stderrText;
  EXPECT_NE(run.Events("exec")[0][0].find("sociale.exe"), std::string::npos);
  EXPECT_EQ(run.Events("exit"), (std::vector<std::vector<std::string>>{{"0"}}));
  const int social = apivoltest::Find(run, "text", "EXPERIENCES SUR LA VIE SOCIALE");
  ASSERT_GE(social, 0);
  EXPECT_EQ(apivoltest::ProgramAt(run, social), "sociale");
  const int back = apivoltest::Find(run, "text", "Ablation des antennes", social);
  ASSERT_GT(back, social);
  EXPECT_EQ(apivoltest::ProgramAt(run, back), "APIVOL");
  EXPECT_EQ(run.exitCode, 124);
}

}  // namespace

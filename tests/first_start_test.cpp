// An account's first start through the start command, as a pupil meets it: the adaptation that the
// launcher runs itself (on a new installation, after a change of display, after an adaptation cut
// short), what it writes and in which order, the bees of a new installation, and the places the
// launcher refuses with one line when nothing can be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "experiments_fixture.h"
#include "config_layout.h"
#include "harness.h"
#include "installation_fixture.h"

namespace fs = std::filesystem;

namespace {

using experimentstest::Bench;

// The programs of the chain, in the order they wrote to the trace (each run counted once).
std::vector<std::string> Programs(const harness::Run& run) {
  std::vector<std::string> programs;
  for (const auto& line : run.trace) {
    const auto f = harness::SplitTabs(line);
    if (f.size() > 1 && (programs.empty() || programs.back() != f[1])) programs.push_back(f[1]);
  }
  return programs;
}

// The flight files APIVOL opened after its title.
std::vector<std::string> FlightsOfApivol(const harness::Run& run) {
  std::vector<std::string> names;
  for (const auto& line : run.trace) {
    const auto f = harness::SplitTabs(line);
    if (f.size() < 4 || f[1] != "APIVOL" || f[2] != "open") continue;
    const std::string name = f[3].substr(f[3].find_last_of("\\/") + 1);
    if (name.ends_with(".bin") && name != "A7P5.bin" && name != "a7p5.bin" && name != "figabz.bin")
      names.push_back(name);
  }
  return names;
}

harness::Run Launch(const std::string& dir, const std::string& script, const std::string& display = "vga") {
  harness::Options o = installtest::Launcher(dir, script);
  o.env = {{"APIVOL_DISPLAY", display}, {"APIVOL_PRINTER", "none"}};
  return harness::RunHeadless(o);
}

// From the title through the experiments menu's fifth entry into sociale's menu.
const std::string ToSocialMenu = apivoltest::ToMainMenu +
                                 "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey UP\nkey UP\nkey ENTER\n"
                                 "until EXPERIENCES SUR LA VIE SOCIALE\nsnap social\nend\n";

// The three files of an adaptation, whole and for the display `driver`.
void ExpectAdapted(const std::string& dir, int driver) {
  const std::string config = harness::ReadFile(dir + "/par_ab.dat");
  ASSERT_EQ(config.size(), static_cast<size_t>(ConfigBytes));
  EXPECT_EQ(config[CfgDriver], static_cast<char>(driver));
  EXPECT_GT(harness::ReadFile(dir + "/ruche.map").size(), 1000u);
  EXPECT_GT(harness::ReadFile(dir + "/ronds.map").size(), 1000u);
}

TEST(FirstStart, ANewInstallationsBeesAreUntrainedUntilTheyAreTrained) {
  const std::string dir = installtest::FreshInstallation(harness::TempDir("first") + "/APIVO");
  // "Vérifier le dressage" of the smell module, the rose placed, the bees let go.
  const harness::Run run = Launch(dir, experimentstest::ToExperiments(false) + experimentstest::IntoModule(1) +
                                           experimentstest::IntoStep(4) + Bench().Place(2).Release().Leave().script +
                                           "until QUITTER L'EXPERIENCE\nend\n");
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(Programs(run), (std::vector<std::string>{"adapte", "sociale", "adapte", "APIVOL"}));
  // First the teacher's notice of the installation's words, then why the adaptation runs.
  EXPECT_EQ(run.stderrText.rfind("apivol : les mots d'accès des options cachées sont ceux de la distribution : "
                                 "choisissez-en d'autres avec " + dir + "/mots_acces " + dir + "/ACCES.DAT\n"
                                 "apivol : première utilisation sur ce compte", 0),
            0u)
      << run.stderrText;
  // The three options off, as the options screen shows them.
  EXPECT_EQ(harness::ReadFile(dir + "/par_ab.dat").substr(CfgAlwaysTrained, 3), "NNN");
  EXPECT_EQ(FlightsOfApivol(run), (std::vector<std::string>{"R7.bin"}));
}

TEST(FirstStart, ADisplayChangeIsAdaptedByTheLauncherAndTheMenuFollows) {
  const std::string dir = installtest::FreshInstallation(harness::TempDir("display") + "/APIVO");
  ASSERT_EQ(Launch(dir, "until BUTINEUSE\nend\n", "ega").exitCode, 124);
  ExpectAdapted(dir, 3);

  const harness::Run cga = Launch(dir, "until BUTINEUSE\nkey SPACE\nuntil CHOISISSEZ\nsnap menu\nend\n", "cga");
  EXPECT_EQ(cga.exitCode, 124) << cga.stderrText;
  EXPECT_NE(cga.stderrText.find("apivol : la configuration a été faite pour un écran EGA/VGA : adaptation du "
                                "logiciel à l'écran CGA"),
            std::string::npos)
      << cga.stderrText;
  EXPECT_EQ(Programs(cga), (std::vector<std::string>{"adapte", "sociale", "adapte", "APIVOL"}));
  EXPECT_TRUE(cga.Shows("CHOISISSEZ UNE OPTION"));
  EXPECT_FALSE(cga.Shows("Vous devez adapter"));
  ExpectAdapted(dir, 1);

  // Once adapted, the next start goes straight to APIVOL.
  const harness::Run again = Launch(dir, "until BUTINEUSE\nend\n", "cga");
  EXPECT_EQ(Programs(again), (std::vector<std::string>{"APIVOL"}));
}

TEST(FirstStart, APictureNewerThanTheConfigurationOrMadeForAnotherDisplayIsAdaptedAgain) {
  const std::string dir = installtest::FreshInstallation(harness::TempDir("agree") + "/APIVO");
  ASSERT_EQ(Launch(dir, "until BUTINEUSE\nend\n", "ega").exitCode, 124);
  const std::string egaHive = harness::ReadFile(dir + "/ruche.map");
  const std::string config = harness::ReadFile(dir + "/par_ab.dat");
  struct Case {
    const char* what;
    std::string hive;
  };
  const std::string cgaHive = [&] {
    const std::string other = installtest::FreshInstallation(harness::TempDir("agree-cga") + "/APIVO");
    Launch(other, "until BUTINEUSE\nend\n", "cga");
    return harness::ReadFile(other + "/ruche.map");
  }();
  for (const Case& c : {Case{"cut short", egaHive.substr(0, egaHive.size() / 2)}, Case{"for CGA", cgaHive}}) {
    harness::WriteFile(dir + "/par_ab.dat", config);
    harness::WriteFile(dir + "/ruche.map", c.hive);
    const harness::Run run = Launch(dir, "until BUTINEUSE\nend\n", "ega");
    EXPECT_EQ(Programs(run), (std::vector<std::string>{"adapte", "sociale", "adapte", "APIVOL"})) << c.what;
    EXPECT_EQ(harness::ReadFile(dir + "/ruche.map"), egaHive) << c.what;
  }
  // A whole picture written after the configuration: an adaptation stopped before its last file.
  harness::WriteFile(dir + "/par_ab.dat", config);
  const fs::path hive = dir + "/ruche.map";
  fs::last_write_time(hive, fs::last_write_time(dir + "/par_ab.dat") + std::chrono::seconds(5));
  EXPECT_EQ(Programs(Launch(dir, "until BUTINEUSE\nend\n", "ega")).front(), "adapte");
}

TEST(FirstStart, AFullDiskAtTheFirstStartAdaptsNothingAndTheNextStartAdaptsWhole) {
  harness::SmallDisk disk(harness::TempDir("full") + "/APIVO", "24k");  // par_ab.dat fits, the hive does not
  if (disk.dir.empty()) GTEST_SKIP() << "no file system can be mounted here";
  const std::string dir = installtest::FreshInstallation(disk.dir);
  const harness::Run first = Launch(dir, ToSocialMenu);
  EXPECT_EQ(first.exitCode, 1) << first.stderrText;
  EXPECT_NE(first.stderrText.find("adapte: Erreur d'exécution 101 : erreur d'écriture sur le disque (ruche.map)"),
            std::string::npos)
      << first.stderrText;
  EXPECT_NE(first.stderrText.find("apivol : l'adaptation à l'écran n'est pas allée à son terme"), std::string::npos)
      << first.stderrText;
  EXPECT_EQ(Programs(first), (std::vector<std::string>{"adapte"}));
  for (const char* name : {"par_ab.dat", "ruche.map", "ronds.map"}) EXPECT_FALSE(fs::exists(dir + "/" + name)) << name;

  // Space freed: the next start adapts, and sociale finds its pictures.
  ASSERT_TRUE(disk.Grow("4m"));
  const harness::Run second = Launch(dir, ToSocialMenu);
  EXPECT_EQ(second.exitCode, 124) << second.stderrText;
  EXPECT_TRUE(second.Shows("EXPERIENCES SUR LA VIE SOCIALE"));
  EXPECT_TRUE(second.Events("error").empty()) << second.stderrText;
  ExpectAdapted(dir, 3);
}

// A kill at each step of the first adaptation, the whole chain at once: the next start finds the
// account adapted whole or adapts it again, and reaches sociale's menu.
TEST(FirstStart, AKillDuringTheAdaptationNeverLeavesAHalfAdaptedAccount) {
  const std::vector<std::string> killPoints = {
      "adapte\topen\truche.map\twrite", "adapte\topen\tronds.map\twrite", "adapte\topen\tpar_ab.dat\twrite",
      "sociale\topen",                  "sociale\tmode\tgraphics",        "Appuyez sur une touche"};
  for (const std::string& point : killPoints) {
    const std::string dir = installtest::FreshInstallation(harness::TempDir("kill") + "/APIVO");
    harness::Options o = installtest::Launcher(dir, ToSocialMenu);
    o.env = {{"APIVOL_PRINTER", "none"}};
    o.killWhen = [&](const std::string& trace) {
      size_t at = trace.find(point);
      // The par_ab.dat that adapte writes last, not the reading and the test creation before it.
      if (point.find("par_ab.dat") != std::string::npos) at = trace.find(point, trace.find("ronds.map"));
      return at != std::string::npos;
    };
    const harness::Run killed = harness::RunHeadless(o);
    EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << point;
    const bool configured = fs::exists(dir + "/par_ab.dat");
    if (configured) {
      EXPECT_TRUE(fs::exists(dir + "/ruche.map")) << point;
      EXPECT_TRUE(fs::exists(dir + "/ronds.map")) << point;
    }
    // Killed after its configuration, the adaptation is whole; sociale then measures the machine at
    // its first start.
    const bool measured = configured && harness::ReadFile(dir + "/par_ab.dat")[CfgRecalibrate] != '#';
    std::string script = ToSocialMenu;
    if (configured && !measured)
      script.insert(script.find("until EXPERIENCES SUR"), "until Appuyez sur une touche\nkey SPACE\n");
    const harness::Run next = Launch(dir, script);
    EXPECT_EQ(next.exitCode, 124) << point << "\n" << next.stderrText;
    EXPECT_EQ(Programs(next).front(), configured ? "APIVOL" : "adapte") << point;
    EXPECT_TRUE(next.Shows("EXPERIENCES SUR LA VIE SOCIALE")) << point;
    EXPECT_TRUE(next.Events("error").empty()) << point << "\n" << next.stderrText;
  }
}

TEST(FirstStart, WithNoPlaceToWriteTheLauncherSaysWhereItLookedAndStartsNothing) {
  const std::string prefix = harness::TempDir("nowhere");
  chmod(prefix.c_str(), 0755);
  const std::string dir = installtest::FreshInstallation(prefix + "/APIVO");
  if (const std::string why = harness::UnprivilegedBlocker(dir + "/APIVOL"); !why.empty()) GTEST_SKIP() << why;
  const std::string home = prefix + "/home";
  fs::create_directories(home);
  chmod(home.c_str(), 0555);
  chmod(dir.c_str(), 0555);
  struct Case {
    std::string home;  // "" none
    std::string said;
  };
  const Case cases[] = {
      {home, "ni " + dir + " ni " + home + "/.local/share/apivol ne peuvent être écrits (APIVOL_USERDIR choisit un "
                                           "autre répertoire)"},
      {"", dir + " ne peut être écrit et aucun répertoire de l'utilisateur n'est défini (APIVOL_USERDIR, "
                 "XDG_DATA_HOME ou HOME)"}};
  for (const Case& c : cases) {
    harness::Options o = installtest::Launcher(dir, "until BUTINEUSE\nend\n");
    o.asUnprivileged = true;
    o.env = {{"HOME", c.home}, {"XDG_DATA_HOME", ""}, {"APIVOL_USERDIR", ""}};
    const harness::Run run = harness::RunHeadless(o);
    EXPECT_EQ(run.exitCode, 1) << c.home;
    // After the notice of the default words, one line.
    const std::string said = "apivol : impossible d'enregistrer l'adaptation à l'écran : " + c.said + "\n";
    ASSERT_GE(run.stderrText.size(), said.size()) << run.stderrText;
    EXPECT_EQ(run.stderrText.substr(run.stderrText.size() - said.size()), said) << run.stderrText;
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 2) << run.stderrText;
    EXPECT_TRUE(run.trace.empty()) << "a program started";
  }
  chmod(dir.c_str(), 0755);
}

}  // namespace

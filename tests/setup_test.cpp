// The set-up program, run headless from an empty installation copy.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "config_layout.h"
#include "harness.h"

namespace fs = std::filesystem;
using harness::Options;


namespace {

// An installation copy with what adapte needs: APIVOL (any file), enrond.bin and ACCES.DAT.
std::string Installation(const std::string& tag) {
  // Each call builds a separate directory, so a test may change its mode or its files without
  // touching another test.
  const std::string dir = harness::TempDir(tag);
  harness::WriteFile(dir + "/APIVOL", "programme");
  fs::copy_file(harness::PackageProgram("enrond.bin"), dir + "/enrond.bin");
  fs::copy_file(harness::PackageProgram("ACCES.DAT"), dir + "/ACCES.DAT");
  return dir;
}

// By default the only argument is /CARTE, with no directory, and the program works in the
// installation copy, which is its current directory.
harness::Run Adapt(const std::string& dir, const std::string& display, const std::string& script,
          std::vector<std::string> args = {"/CARTE"}) {
  Options o;
  o.program = harness::PackageProgram("adapte");
  o.args = std::move(args);
  o.workDir = dir;
  o.script = script;
  o.env["APIVOL_DISPLAY"] = display;
  return harness::RunHeadless(o);
}

// The size of a screen image of w x h pixels in the layout of each display.
size_t ImageBytes(const std::string& display, int w, int h) {
  // Four bytes of header, then rows rounded up to whole bytes: 4 pixels a byte on cga, 8 on
  // hercules, and 8 in each of four planes otherwise. For 137 x 119 on cga: 35 bytes x 119 rows +
  // 4 = 4169.
  if (display == "cga") return 4 + static_cast<size_t>((w + 3) / 4) * h;
  if (display == "hercules") return 4 + static_cast<size_t>((w + 7) / 8) * h;
  return 4 + static_cast<size_t>((w + 7) / 8) * 4 * h;
}

// What differs from one display to the next: the driver number written to the configuration and
// the size of the hive picture.
struct DisplayCase {
  std::string display;
  int driver;
  int hiveW, hiveH;  // the reserved rectangle of ruche.map, in pixels
};

class SetupOnDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(SetupOnDisplay, WritesTheConfigurationAndThePicturesThenStartsSociale) {
  const DisplayCase& c = GetParam();
  const std::string dir = Installation("adapte-" + c.display);
  const harness::Run run = Adapt(dir, c.display, "until <ENTREE> pour poursuivre\nsnap text\nkey ENTER\n");
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;

  const auto screen = run.TextDump("text");
  // The rows are indexed just below, so a shorter dump has to end the test here.
  ASSERT_GE(screen.size(), 3u);
  EXPECT_NE(screen[0].find("ADAPTATION DU LOGICIEL APIVOL A LA MACHINE ET A L'UTILISATEUR"), std::string::npos);
  EXPECT_NE(screen[2].find("<ENTREE> pour poursuivre SVP"), std::string::npos);

  const std::string config = harness::ReadFile(dir + "/par_ab.dat");
  ASSERT_EQ(config.size(), static_cast<size_t>(ConfigBytes));
  // Without an old file the record keeps what the text "/CARTE" left, but for the options.
  EXPECT_EQ(config.substr(0, 3), std::string("\x06/C", 3));
  // The same driver number is expected in two fields, here and in CfgSetupDriver.
  EXPECT_EQ(config[CfgDriver], static_cast<char>(c.driver));
  EXPECT_EQ(config[CfgInstallKind], '3');
  EXPECT_EQ(config[CfgStartsSociale], '1');
  // The options off on a first adaptation.
  for (const int option : {CfgAlwaysTrained, CfgSunAlways, CfgErrorCircles}) EXPECT_EQ(config[option], 'N');
  EXPECT_EQ(config[CfgNoTwoDriveNotice], ' ');
  EXPECT_EQ(config[CfgSetupDriver], static_cast<char>(c.driver));
  EXPECT_EQ(config[CfgRecalibrate], '#');

  EXPECT_EQ(harness::ReadFile(dir + "/ruche.map").size(), ImageBytes(c.display, c.hiveW, c.hiveH));
  // The circles measure 117 x 110 pixels on every display; only the byte layout changes. On vga
  // that is 15 x 4 x 110 + 4 = 6604 bytes.
  EXPECT_EQ(harness::ReadFile(dir + "/ronds.map").size(), ImageBytes(c.display, 117, 110));

  // Other programs may be started too, so it is enough that one exec event names sociale and
  // carries the argument A.
  bool execed = false;
  for (const auto& e : run.Events("exec"))
    if (e.size() >= 2 && e[1].find(" A") != std::string::npos && e[0].find("sociale") != std::string::npos)
      execed = true;
  EXPECT_TRUE(execed) << "sociale started with the data directory and A";
}

// The sizes follow from the corners in the remarks, both ends included: 273 - 0 + 1 = 274 wide and
// 324 - 116 + 1 = 209 high.
INSTANTIATE_TEST_SUITE_P(Displays, SetupOnDisplay,
                         ::testing::Values(DisplayCase{"vga", 3, 274, 209},   // (0,116)-(273,324)
                                           DisplayCase{"cga", 1, 137, 119},   // (0,66)-(136,184)
                                           DisplayCase{"hercules", 7, 307, 208}),  // (1,115)-(307,322)
                         [](const auto& info) { return info.param.display; });

TEST(Setup, KeepsTheOldOptionsWithoutTheHiddenScreen) {
  const std::string dir = Installation("adapte-old");
  // Every byte not set below is zero, the driver included, so a driver of 3 at the end can only
  // come from this run.
  std::string old(ConfigBytes, '\0');
  old[CfgTimingHigh] = 0x12;
  old[CfgTimingLow] = 0x34;
  old[CfgAlwaysTrained] = 'O';
  old[CfgSunAlways] = 'N';
  old[CfgErrorCircles] = 'O';
  old[42] = 'x';  // a byte of no field, carried unchanged
  harness::WriteFile(dir + "/par_ab.dat", old);
  // ENTER alone passes the first screen without opening the questions, so the options can only
  // come from the old file.
  const harness::Run run = Adapt(dir, "ega", "key ENTER\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::string config = harness::ReadFile(dir + "/par_ab.dat");
  ASSERT_EQ(config.size(), static_cast<size_t>(ConfigBytes));
  // Reads both timing bytes at once, which holds as long as the low byte directly follows the high
  // one in the layout.
  EXPECT_EQ(config.substr(CfgTimingHigh, 2), "\x12\x34");
  EXPECT_EQ(config[CfgAlwaysTrained], 'O');
  EXPECT_EQ(config[CfgSunAlways], 'N');
  EXPECT_EQ(config[CfgErrorCircles], 'O');
  EXPECT_EQ(config[42], 'x');
  EXPECT_EQ(config[CfgDriver], 3);
}

TEST(Setup, TheAccessWordInLowerCaseOpensTheQuestions) {
  const std::string dir = Installation("adapte-hidden");
  // Each until waits for a prompt before the next answer is typed. The training dump is taken
  // after the answer non, once the advice on the menu has appeared below the question.
  const harness::Run run = Adapt(dir, "vga",
                        "until <ENTREE>\n"
                        "type gravelo\nkey ENTER\n"
                        "until L'inlassable butineur\nsnap greeting\n"
                        "key ENTER\n"
                        "until toujours dressées\n"
                        "type non\nkey ENTER\n"
                        "until shunter le dressage\nsnap training\n"
                        "type o\nkey ENTER\n"
                        "type x\nkey ENTER\n"
                        "type N\nkey ENTER\n");
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_NE(run.TextDump("greeting")[0].find("BONJOUR..ami de l'auteur"), std::string::npos);
  const auto training = run.TextDump("training");
  ASSERT_GE(training.size(), 7u);
  // rfind with position 0 can only match at the start of the row, so this also checks that the
  // text begins in the first column.
  EXPECT_EQ(training[2].rfind("Veux-tu des abeilles toujours dressées? O/N", 0), 0u);
  // A first adaptation has no old value: the option reads as off, not as a letter of "/CARTE".
  EXPECT_EQ(training[3].rfind("Actuellement..la réponse est N ", 0), 0u) << training[3];
  EXPECT_NE(training[5].find("Il faudra dresser les abeilles, ou taper $"), std::string::npos);
  EXPECT_NE(training[6].find("dans un menu déroulant pour shunter le dressage."), std::string::npos);
  const std::string config = harness::ReadFile(dir + "/par_ab.dat");
  ASSERT_EQ(config.size(), 256u);
  // Three option bytes from offset 6: non is kept as N, o as a capital O, and the last is N. The x
  // typed in between leaves no trace.
  EXPECT_EQ(config.substr(6, 3), "NON");
}

TEST(Setup, OtherWordsHaveNoEffect) {
  const std::string dir = Installation("adapte-words");
  // A 14-letter word that is not the second access word, then a short one, then ENTREE alone.
  const harness::Run run = Adapt(dir, "vga", "type ABCDEFGHIJKLMN\nkey ENTER\ntype abc\nkey ENTER\nkey ENTER\n");
  EXPECT_EQ(run.exitCode, 0);
  // Neither the options screen nor the greeting may appear, whatever the length of the word typed.
  EXPECT_FALSE(run.Shows("MODIFICATION DES OPTIONS"));
  EXPECT_FALSE(run.Shows("BONJOUR"));
}

// No argument is given, hence the empty path in the message, and no script is needed because the
// program ends without waiting for a key.
TEST(Setup, WithoutTheProgramItSaysSoAndEndsWithOne) {
  const std::string dir = harness::TempDir("adapte-empty");
  Options o;
  o.program = harness::PackageProgram("adapte");
  o.workDir = dir;
  const harness::Run run = harness::RunHeadless(o);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.Shows("Le chemin '' ne contient pas le logiciel APIVOL.EXE "));
  EXPECT_FALSE(fs::exists(dir + "/par_ab.dat"));
}

TEST(Setup, ArgumentsAreJoinedIntoTheDataDirectory) {
  // "C:\DIR /carte": the arguments joined give the directory and the option, in any case.
  const std::string dir = Installation("adapte-join");
  // Turns the host path into a DOS one: /tmp/x becomes C:\tmp\x.
  std::string dos = "C:" + dir;
  for (char& ch : dos)
    if (ch == '/') ch = '\\';
  const harness::Run run = Adapt(dir, "vga", "key ENTER\n", {dos, "/carte"});
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(fs::exists(dir + "/par_ab.dat"));
}

TEST(Setup, AReadOnlyDirectoryIsAskedAgainUntilItIsWritable) {
  // Mode bits do not stop a privileged user from writing, so the test only means something when
  // the program can run without privileges.
  if (const std::string why = harness::UnprivilegedBlocker(harness::PackageProgram("adapte")); !why.empty())
    GTEST_SKIP() << why;
  const std::string dir = Installation("adapte-readonly");
  chmod(dir.c_str(), 0555);
  Options o;
  o.program = harness::PackageProgram("adapte");
  o.args = {"/CARTE"};
  o.workDir = dir;
  o.asUnprivileged = true;
  o.env["APIVOL_CLOCK"] = "real";
  // The directory becomes writable while the program asks for a new path.
  // The path typed is the installation directory itself, where enrond.bin is then found.
  o.script = "key ENTER\nuntil Ecriture impossible\nwait 1500\ntype " + dir + "\nkey ENTER\n";
  // Set by the callback at its first sight of the message, so the mode is changed once however
  // often the trace is passed in. The check after the run proves that the failure really occurred.
  bool madeWritable = false;
  o.whileRunning = [&](const std::string& trace) {
    if (!madeWritable && trace.find("Ecriture impossible en") != std::string::npos) {
      chmod(dir.c_str(), 0777);
      madeWritable = true;
    }
  };
  const harness::Run run = harness::RunHeadless(o);
  EXPECT_TRUE(madeWritable);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.Shows("Nouveau chemin"));
  size_t failures = 0;
  for (const auto& e : run.Events("text"))
    if (!e.empty() && e.back().find("Ecriture impossible") != std::string::npos) ++failures;
  // Exactly one failure: the first write is refused, and the one after the path is typed again
  // must succeed.
  EXPECT_EQ(failures, 1u);
  EXPECT_EQ(harness::ReadFile(dir + "/par_ab.dat").size(), 256u);
}

TEST(Setup, TheDirectoryTypedAfterAWriteFailureIsWhereTheAdaptationGoes) {
  if (const std::string why = harness::UnprivilegedBlocker(harness::PackageProgram("adapte")); !why.empty())
    GTEST_SKIP() << why;
  const std::string dir = Installation("adapte-elsewhere");
  chmod(dir.c_str(), 0555);
  const std::string elsewhere = harness::TempDir("adapte-typed");
  // The program runs as an unprivileged user, who may not own this directory, so it is opened to
  // everybody.
  chmod(elsewhere.c_str(), 0777);
  Options o;
  o.program = harness::PackageProgram("adapte");
  o.args = {"/CARTE"};
  o.workDir = dir;
  o.asUnprivileged = true;
  // A directory that does not exist is asked again; the one typed then takes the three files, and
  // enrond.bin is still read from the installation.
  o.script = "key ENTER\nuntil Ecriture impossible en .\\\ntype /nulle/part\nkey ENTER\nuntil Ecriture impossible en /nulle/part\ntype " + elsewhere + "\nkey ENTER\n";
  const harness::Run run = harness::RunHeadless(o);
  // Gives the owner write permission back, without which no file could be removed from the
  // directory.
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  // Checked on both sides: all three files are in the typed directory, and none was left in the
  // one that refused the write.
  for (const char* name : {"par_ab.dat", "ruche.map", "ronds.map"}) {
    EXPECT_TRUE(fs::exists(elsewhere + "/" + name)) << name;
    EXPECT_FALSE(fs::exists(dir + "/" + name)) << name;
  }
  EXPECT_EQ(harness::ReadFile(elsewhere + "/par_ab.dat").size(), 256u);
}

}  // namespace

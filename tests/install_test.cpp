// The package installed as a Linux user meets it: cmake --install into a prefix, the launcher, the
// menu entry and its icon, a read-only installation that writes each account's files in its user
// directory, and a teacher's own questionnaire converted, checked and offered by the runner.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config_layout.h"
#include "harness.h"

namespace fs = std::filesystem;

namespace {

struct Output {
  int code = -1;
  std::string text;  // standard output and error
};

// Runs a host command (no shell), in `dir` when given.
Output Command(const std::vector<std::string>& argv, const std::string& dir = "") {
  Output out;
  int fds[2];
  if (pipe(fds) != 0) return out;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// A fresh installation under a prefix of its own; the prefix, or "" after a failure.
std::string Install() {
  const std::string prefix = harness::TempDir("prefix");
  const Output out = Command({APIVOL_CMAKE, "--install", APIVOL_BUILD_DIR, "--prefix", prefix});
  EXPECT_EQ(out.code, 0) << out.text;
  chmod(prefix.c_str(), 0755);
  return out.code == 0 ? prefix : "";
}

// Every directory and file under `root` loses its write permissions.
void MakeReadOnly(const std::string& root) {
  for (const auto& e : fs::recursive_directory_iterator(root))
    fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  fs::permissions(root, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// The files that the programs write of their own.
const std::vector<std::string> WrittenFiles = {"par_ab.dat", "ruche.map", "ronds.map", "APIVOL.BAT"};

TEST(Install, PutsProgramsDataLauncherMenuEntryAndIconWhereALinuxUserExpectsThem) {
  const std::string prefix = Install();
  ASSERT_FALSE(prefix.empty());
  const std::string lib = prefix + "/lib/apivol";
  for (const char* program : {"APIVOL", "sociale", "tutorat3", "adapte", "verifier_exercice", "convertir_exercice",
                              "bilan_classe", "mots_acces"})
    EXPECT_EQ(access((lib + "/" + program).c_str(), X_OK), 0) << program;
  // The data as the build made it; nothing that a run writes.
  for (const auto& e : fs::directory_iterator(harness::PackageProgram("")))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') {
      const std::string name = e.path().filename().string();
      const bool written = std::find(WrittenFiles.begin(), WrittenFiles.end(), name) != WrittenFiles.end() ||
                           name.rfind("LPT1.PRN", 0) == 0;
      EXPECT_EQ(fs::exists(lib + "/" + name), !written) << name;
    }
  for (const char* name : {"exercise_check", "exercise_convert"}) EXPECT_FALSE(fs::exists(lib + "/" + name));
  for (const char* command : {"apivol", "verifier_exercice", "convertir_exercice", "bilan_classe"})
    EXPECT_EQ(access((prefix + "/bin/" + command).c_str(), X_OK), 0) << command;

  const std::string entry = harness::ReadFile(prefix + "/share/applications/apivol.desktop");
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
  EXPECT_NE(entry.find("\nExec=\"" + prefix + "/bin/apivol\"\n"), std::string::npos) << entry;
  const std::string iconLine = "\nIcon=" + prefix + "/share/icons/hicolor/256x256/apps/apivol.png\n";
  EXPECT_NE(entry.find(iconLine), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nTerminal=false\n"), std::string::npos);
  for (const char* size : {"48x48", "64x64", "128x128", "256x256"}) {
    const std::string png = harness::ReadFile(prefix + "/share/icons/hicolor/" + size + "/apps/apivol.png");
    ASSERT_GT(png.size(), 24u) << size;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The width in the IHDR chunk.
    const int width = (static_cast<uint8_t>(png[18]) << 8) | static_cast<uint8_t>(png[19]);
    EXPECT_EQ(std::to_string(width) + "x" + std::to_string(width), size);
  }
  if (Command({"desktop-file-validate", "--help"}).code == 0) {
    const Output valid = Command({"desktop-file-validate", prefix + "/share/applications/apivol.desktop"});
    EXPECT_EQ(valid.code, 0) << valid.text;
  }
}

TEST(Install, AReadOnlyInstallationAdaptsPrintsAndStartsFromTheAccountsUserDirectory) {
  const std::string prefix = Install();
  ASSERT_FALSE(prefix.empty());
  const std::string lib = prefix + "/lib/apivol";
  if (const std::string why = harness::UnprivilegedBlocker(lib + "/APIVOL"); !why.empty()) GTEST_SKIP() << why;
  MakeReadOnly(prefix);
  // Writable again at the end, so that the temporary directory can go.
  struct Restore {
    std::string root;
    ~Restore() {
      for (const auto& e : fs::recursive_directory_iterator(root)) fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
      fs::permissions(root, fs::perms::owner_write, fs::perm_options::add);
    }
  } restore{prefix};
  // The account's data directory, found as the desktop finds it.
  const std::string home = harness::TempDir("home");
  chmod(home.c_str(), 0777);
  const std::string userDir = home + "/apivol";

  harness::Options o;
  o.program = prefix + "/bin/apivol";
  o.asUnprivileged = true;
  o.env = {{"XDG_DATA_HOME", home}, {"HOME", home}, {"APIVOL_USERDIR", ""}};
  o.script = "until BUTINEUSE\nsnap title\nend\n";
  const harness::Run first = harness::RunHeadless(o);
  EXPECT_EQ(first.exitCode, 124) << first.stderrText;
  // adapte, the calibration run of sociale that it starts, then APIVOL up to its title.
  std::vector<std::string> programs;
  for (const auto& line : first.trace) {
    const auto f = harness::SplitTabs(line);
    if (f.size() > 1 && (programs.empty() || programs.back() != f[1])) programs.push_back(f[1]);
  }
  EXPECT_EQ(programs, (std::vector<std::string>{"adapte", "sociale", "adapte", "APIVOL"}));
  EXPECT_TRUE(first.Shows("Appuyez sur une touche"));
  EXPECT_TRUE(first.Shows("BUTINEUSE"));
  for (const auto& name : WrittenFiles) {
    EXPECT_TRUE(fs::exists(userDir + "/" + name)) << name;
    EXPECT_FALSE(fs::exists(lib + "/" + name)) << name;
  }
  const std::string config = harness::ReadFile(userDir + "/par_ab.dat");
  ASSERT_EQ(config.size(), static_cast<size_t>(ConfigBytes));
  EXPECT_EQ(config[CfgDriver], 3);       // the EGA driver of the VGA display
  EXPECT_EQ(config[CfgRecalibrate], 0);  // calibrated

  // The next start goes straight to APIVOL, which reads the account's configuration; a screen
  // printed in the morphology module goes to the account's printer file.
  o.script = "until BUTINEUSE\nkey SPACE\nuntil CHOISISSEZ\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n"
             "until petite croix\nkey SPACE\nwait 500\nkey I\nwait 500\nend\n";
  const harness::Run second = harness::RunHeadless(o);
  EXPECT_EQ(second.exitCode, 124) << second.stderrText;
  for (const auto& line : second.trace) EXPECT_EQ(harness::SplitTabs(line).at(1), "APIVOL") << line;
  bool configRead = false;
  for (const auto& e : second.Events("open"))
    if (e.size() >= 3 && e[0].ends_with("par_ab.dat") && e[1] == "read") configRead = e[2] == "ok";
  EXPECT_TRUE(configRead);
  EXPECT_FALSE(second.Events("print").empty());
  EXPECT_GT(harness::ReadFile(userDir + "/LPT1.PRN").size(), 1000u);
  EXPECT_FALSE(fs::exists(lib + "/LPT1.PRN"));

  // Without a user directory the read-only installation refuses the configuration as a protected
  // diskette does: adapte asks for another place.
  harness::Options none;
  none.program = lib + "/adapte";
  none.args = {"/CARTE"};
  none.workDir = lib;
  none.asUnprivileged = true;
  none.env = {{"HOME", home}, {"APIVOL_USERDIR", "none"}};
  none.script = "until <ENTREE> pour poursuivre\nkey ENTER\nuntil Nouveau chemin\nend\n";
  const harness::Run refused = harness::RunHeadless(none);
  EXPECT_EQ(refused.exitCode, 124) << refused.stderrText;
  EXPECT_TRUE(refused.Shows("Ecriture impossible en"));
}

// A questionnaire typed in a Linux text editor: UTF-8 with LF line ends.
const std::string TeachersQuestionnaire =
    "Questionnaire de la classe : la récolte.\n"
    "#Q1 Que rapporte la butineuse à la ruche ?\n"
    "#R1 Du nectar et du pollen.\n"
    "#R2 De la cire récoltée sur les fleurs.\n"
    "#S1 Oui : le nectar devient du miel.\n"
    "#E1 Elle rapporte bien le nectar et le pollen.\n"
    "#S2 Exact : la cire n'est pas récoltée.\n"
    "#E2 Non : la cire est produite par les ouvrières.\n"
    "#B 1\n";

TEST(Install, ATeachersQuestionnaireIsCheckedConvertedAndOfferedByTheRunner) {
  const std::string prefix = Install();
  ASSERT_FALSE(prefix.empty());
  const std::string lib = prefix + "/lib/apivol";
  const std::string file = lib + "/RECOLTE.QCM";
  harness::WriteFile(file, TeachersQuestionnaire);

  // As typed: the checker names the line ends, and only them.
  const std::string checker = prefix + "/bin/verifier_exercice", converter = prefix + "/bin/convertir_exercice";
  const Output raw = Command({checker, "RECOLTE.QCM"}, lib);
  EXPECT_EQ(raw.code, 1);
  EXPECT_EQ(raw.text.rfind("RECOLTE.QCM:1: erreur : saut de ligne (LF) sans retour chariot (CR)", 0), 0u) << raw.text;
  EXPECT_EQ(std::count(raw.text.begin(), raw.text.end(), '\n'), 2) << raw.text;

  // A character the PC cannot show is refused with its line, and the file stays as it was.
  const std::string withLigature = TeachersQuestionnaire + "#Q2 Les œufs ?\n";
  harness::WriteFile(lib + "/OEUFS.QCM", withLigature);
  const Output refused = Command({converter, "OEUFS.QCM"}, lib);
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.text.find("OEUFS.QCM:10: erreur : le caractère « œ »"), std::string::npos) << refused.text;
  EXPECT_EQ(harness::ReadFile(lib + "/OEUFS.QCM"), withLigature);
  fs::remove(lib + "/OEUFS.QCM");

  // A fault of the format is refused with its line too, and nothing is written.
  harness::WriteFile(lib + "/BRISE.TXT", "#Q1 q\n#Rx a\n#R1 b\n#S1 c\n#E1 d\n#B 1\n");
  const Output broken = Command({converter, "BRISE.TXT", "BRISE.QCM"}, lib);
  EXPECT_EQ(broken.code, 1);
  EXPECT_NE(broken.text.find("BRISE.TXT:2: "), std::string::npos) << broken.text;
  EXPECT_FALSE(fs::exists(lib + "/BRISE.QCM"));

  // Converted in place: code page 437 with CR LF, and clean for the checker.
  const Output converted = Command({converter, "RECOLTE.QCM"}, lib);
  EXPECT_EQ(converted.code, 0) << converted.text;
  const std::string bytes = harness::ReadFile(file);
  EXPECT_NE(bytes.find("la r\x82" "colte.\r\n#Q1"), std::string::npos);
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
  const Output clean = Command({checker, "RECOLTE.QCM"}, lib);
  EXPECT_EQ(clean.code, 0) << clean.text;
  EXPECT_EQ(clean.text, "");

  // The runner lists it among the package's exercises, and runs it.
  harness::Options o;
  o.program = lib + "/tutorat3";
  o.args = {"RECOLTE.QCM"};
  o.workDir = lib;
  o.script = "until Tapez ENTREE\nsnap choice\nkey ENTER\nuntil Question\nsnap question\nend\n";
  const harness::Run run = harness::RunHeadless(o);
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  bool listed = false;
  for (const auto& row : run.TextDump("choice")) listed |= row.find("RECOLTE.QCM") != std::string::npos;
  EXPECT_TRUE(listed);
  bool asked = false;
  for (const auto& row : run.TextDump("question")) asked |= row.find("Que rapporte la butineuse à la ruche ?") != std::string::npos;
  EXPECT_TRUE(asked);
}

}  // namespace

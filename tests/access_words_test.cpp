// The access words of adapte's hidden options: the installed file keeps no word that can be read
// back, the words still open the options, a damaged file keeps them shut without a word, a pupil's
// own file opens nothing, the default words are pointed out to the teacher, and mots_acces asks for
// the words twice without showing them.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

// An installation of adapte with what it needs; ACCES.DAT beside the program, as installed.
std::string Installation(const std::string& tag, const std::string& access) {
  const std::string dir = harness::TempDir(tag);
  harness::WriteFile(dir + "/APIVOL", "programme");
  fs::copy_file(harness::PackageProgram("adapte"), dir + "/adapte");
  fs::copy_file(harness::PackageProgram("enrond.bin"), dir + "/enrond.bin");
  harness::WriteFile(dir + "/ACCES.DAT", access);
  return dir;
}

harness::Run Adapt(const std::string& dir, const std::string& script) {
  harness::Options o;
  o.program = dir + "/adapte";
  o.args = {"/CARTE"};
  o.workDir = dir;
  o.script = script;
  return harness::RunHeadless(o);
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

const std::string Installed = harness::ReadFile(harness::PackageProgram("ACCES.DAT"));

TEST(AccessWords, TheInstalledFileHoldsNoWordThatCanBeRead) {
  ASSERT_FALSE(Installed.empty());
  // Neither word, as typed or scrambled as adapte compares the second.
  for (const std::string word : {"GRAVELO", "DANSEFRETILLEE", "FFMMJUFSGFTOBE", "OLEVARG", "EELLITERFESNAD"})
    EXPECT_EQ(Upper(Installed).find(word), std::string::npos) << word;
  EXPECT_EQ(Installed.rfind("$argon2id$", 0), 0u);
}

TEST(AccessWords, BothWordsStillOpenTheOptions) {
  const harness::Run first =
      Adapt(Installation("acces1", Installed), "type gravelo\nkey ENTER\nuntil BONJOUR\nkey ENTER\n"
                                               "until MODIFICATION\nend\n");
  EXPECT_TRUE(first.Shows("MODIFICATION DES OPTIONS")) << first.stderrText;
  const harness::Run second = Adapt(Installation("acces2", Installed),
                                    "type dansefretillee\nkey ENTER\nuntil von Frisch\nkey SPACE\nkey ENTER\n"
                                    "until MODIFICATION\nend\n");
  EXPECT_TRUE(second.Shows("Il doit tout aux experiences de K.von Frisch"));
  EXPECT_TRUE(second.Shows("MODIFICATION DES OPTIONS"));
}

TEST(AccessWords, AMissingOrDamagedFileKeepsTheOptionsShutAndSaysNothing) {
  const std::string firstLine = Installed.substr(0, Installed.find('\r'));
  // The cost of the hash altered: the check must not take it (nor the memory it names).
  std::string costly = Installed;
  costly.replace(costly.find("m=65536"), 7, "m=99999999");
  struct Case {
    const char* name;
    std::string access;
  } cases[] = {{"vide", ""},
               {"clair", "GRAVELO\r\nFFMMJUFSGFTOBE\r\n"},  // the words in the clear are no longer taken
               {"coupe", Installed.substr(0, Installed.size() / 3)},
               {"une ligne", firstLine + "\r\n"},
               {"couteux", costly}};
  for (const auto& c : cases) {
    const std::string dir = Installation("acces-bad", c.access);
    if (std::string(c.name) == "vide") fs::remove(dir + "/ACCES.DAT");
    const harness::Run run = Adapt(dir, "type gravelo\nkey ENTER\nkey ENTER\n");
    EXPECT_EQ(run.exitCode, 0) << c.name;
    EXPECT_FALSE(run.Shows("BONJOUR")) << c.name;
    EXPECT_FALSE(run.Shows("MODIFICATION")) << c.name;
    EXPECT_EQ(run.stderrText, "") << c.name;
  }
}

// ACCES.DAT of the words "ELEVE" and "ABCDEFGHIJKLMN", as a pupil would make it with mots_acces.
std::string PupilsFile() {
  const std::string dir = harness::TempDir("mots");
  harness::WriteFile(dir + "/mots.txt", "ELEVE\nABCDEFGHIJKLMN\n");
  const std::string cmd = harness::PackageProgram("mots_acces") + " " + dir + "/mots.txt " + dir + "/ACCES.DAT";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return harness::ReadFile(dir + "/ACCES.DAT");
}

TEST(AccessWords, APupilsOwnFileOpensNothingWhereverItLies) {
  const std::string pupils = PupilsFile();
  ASSERT_FALSE(pupils.empty());
  const std::string open = "type eleve\nkey ENTER\nkey ENTER\n";

  // In the account's user directory of a read-only installation, where the machine looks first.
  const std::string dir = Installation("acces-ro", Installed);
  chmod(dir.c_str(), 0755);
  if (const std::string why = harness::UnprivilegedBlocker(dir + "/adapte"); !why.empty()) GTEST_SKIP() << why;
  chmod(dir.c_str(), 0555);
  const std::string user = harness::TempDir("acces-user");
  chmod(user.c_str(), 0777);
  harness::WriteFile(user + "/ACCES.DAT", pupils);
  harness::Options o;
  o.program = dir + "/adapte";
  o.args = {"/CARTE"};
  o.workDir = dir;
  o.asUnprivileged = true;
  o.env = {{"APIVOL_USERDIR", user}};
  o.script = open;
  harness::Run run = harness::RunHeadless(o);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_FALSE(run.Shows("BONJOUR"));
  EXPECT_TRUE(fs::exists(user + "/par_ab.dat")) << "the user directory was used";
  // The installation's own words still open the options there.
  o.script = "type gravelo\nkey ENTER\nuntil BONJOUR\nend\n";
  EXPECT_TRUE(harness::RunHeadless(o).Shows("BONJOUR"));
  chmod(dir.c_str(), 0755);

  // Beside a copy of the data that the pupil names as the data directory.
  const std::string copy = harness::TempDir("acces-copy");
  harness::WriteFile(copy + "/APIVOL", "programme");
  fs::copy_file(harness::PackageProgram("enrond.bin"), copy + "/enrond.bin");
  harness::WriteFile(copy + "/ACCES.DAT", pupils);
  harness::Options c;
  c.program = Installation("acces-prog", Installed) + "/adapte";
  c.args = {"C:" + copy, "/CARTE"};
  c.workDir = copy;
  c.script = open;
  run = harness::RunHeadless(c);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(fs::exists(copy + "/par_ab.dat"));
  EXPECT_FALSE(run.Shows("BONJOUR"));
}

TEST(AccessWords, TheDefaultWordsAreToldOnTheFirstScreenOnly) {
  const std::string notice = "Mots d'accès par défaut : à changer avec mots_acces (voir le README).";
  const harness::Run installed =
      Adapt(Installation("acces-defaut", Installed), "until <ENTREE>\nsnap text\ntype gravelo\nkey ENTER\nuntil BONJOUR\nsnap again\nkey ENTER\nend\n");
  ASSERT_GE(installed.TextDump("text").size(), 5u);
  EXPECT_EQ(installed.TextDump("text")[4].rfind(notice, 0), 0u) << installed.TextDump("text")[4];
  for (const auto& row : installed.TextDump("again")) EXPECT_EQ(row.find("par défaut"), std::string::npos) << row;
  // A teacher's words: nothing said.
  const harness::Run own = Adapt(Installation("acces-propre", PupilsFile()), "until <ENTREE>\nsnap text\nend\n");
  for (const auto& row : own.TextDump("text")) EXPECT_EQ(row.find("par défaut"), std::string::npos) << row;
}

// mots_acces on a terminal of its own: what it writes there while the teacher types.
struct Terminal {
  int code = -1;
  std::string shown;
};
Terminal OnTerminal(const std::vector<std::string>& argv, const std::vector<std::string>& lines) {
  Terminal t;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  auto readSome = [&](int ms) {
    char buf[4096];
    for (int waited = 0; waited < ms; waited += 10) {
      fd_set fds;
      FD_ZERO(&fds);
      FD_SET(master, &fds);
      timeval tv{0, 10000};
      if (select(master + 1, &fds, nullptr, nullptr, &tv) > 0) {
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) return;
        t.shown.append(buf, static_cast<size_t>(n));
      }
    }
  };
  for (const std::string& line : lines) {
    readSome(300);  // the prompt, and the terminal set quiet
    const std::string typed = line + "\r";
    if (write(master, typed.data(), typed.size()) < 0) break;
  }
  readSome(3000);
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  t.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return t;
}

TEST(AccessWords, MotsAccesAsksEachWordTwiceWithoutShowingIt) {
  const std::string dir = harness::TempDir("mots-tty");
  const std::string file = dir + "/ACCES.DAT";
  const Terminal t = OnTerminal({harness::PackageProgram("mots_acces"), file},
                                {"abeille", "abeille", "Fleurdeprunes", "Fleurdeprunes", ""});
  // 13 letters: refused after both were typed twice, nothing shown of them.
  EXPECT_EQ(t.code, 1) << t.shown;
  EXPECT_NE(t.shown.find("le second mot doit avoir exactement 14 caractères"), std::string::npos) << t.shown;
  EXPECT_FALSE(fs::exists(file));

  const Terminal differ = OnTerminal({harness::PackageProgram("mots_acces"), file}, {"abeille", "abeile"});
  EXPECT_EQ(differ.code, 1) << differ.shown;
  EXPECT_NE(differ.shown.find("les deux saisies d'un mot diffèrent"), std::string::npos) << differ.shown;
  EXPECT_FALSE(fs::exists(file));

  const Terminal ok = OnTerminal({harness::PackageProgram("mots_acces"), file},
                                 {"abeille", "abeille", "Fleursdeprunes", "Fleursdeprunes"});
  EXPECT_EQ(ok.code, 0) << ok.shown;
  for (const Terminal* run : {&t, &differ, &ok}) {
    EXPECT_EQ(run->shown.find("abeil"), std::string::npos) << run->shown;
    EXPECT_EQ(run->shown.find("Fleurs"), std::string::npos) << run->shown;
    EXPECT_NE(run->shown.find("une seconde fois"), std::string::npos) << run->shown;
  }
  // The words open the options, and are not told as the defaults.
  const std::string written = harness::ReadFile(file);
  EXPECT_EQ(written.find("DEFAUT"), std::string::npos);
  const harness::Run run = Adapt(Installation("mots-tty-adapte", written), "type ABEILLE\nkey ENTER\nuntil BONJOUR\nend\n");
  EXPECT_TRUE(run.Shows("BONJOUR"));
}

}  // namespace

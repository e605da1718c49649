// Bad installations run through the real programs: each data file a program opens at its start
// missing, empty, one byte long or cut in half; a par_ab.dat of the wrong size or of random bytes;
// exercise files that are binary, too long or without their end; data directories named with blanks,
// quotes, shell characters and accents, with and without their final separator. Each gives the
// program's own behaviour or the error report that names the file and ends with its DOS error code;
// never a crash, a hang, or a file of the installation changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "apivol_fixture.h"
#include "harness.h"
#include "installation_fixture.h"

namespace fs = std::filesystem;

namespace {

// A checksum of every data file of the installation (the programs themselves are links nobody
// writes through), by name.
std::map<std::string, size_t> Contents(const std::string& dir) {
  std::map<std::string, size_t> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (installtest::WrittenByARun(name) || !fs::is_regular_file(e.path())) continue;
    if ((fs::status(e.path()).permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
    out[name] = std::hash<std::string>{}(harness::ReadFile(e.path().string()));
  }
  return out;
}

// The names whose checksum differs between two listings.
std::string Changed(const std::map<std::string, size_t>& a, const std::map<std::string, size_t>& b) {
  std::string names;
  for (const auto& [name, sum] : a)
    if (!b.count(name) || b.at(name) != sum) names += name + " ";
  for (const auto& [name, sum] : b)
    if (!a.count(name)) names += name + " ";
  return names;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string DosText(const std::string& host) {
  std::string dos = "C:" + host;
  for (char& c : dos)
    if (c == '/') c = '\\';
  return dos;
}

struct Program {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the installation directory as DOS text
  std::string script;             // reaches the program's first screen
  std::string firstScreen;
};
const Program Apivol = {"APIVOL", {"@\\"}, "until BUTINEUSE\nkey SPACE\nuntil CHOISISSEZ\nend\n", "CHOISISSEZ"};
const Program Sociale = {"sociale", {"@\\"}, "until EXPERIENCES SUR LA VIE SOCIALE\nend\n",
                         "EXPERIENCES SUR LA VIE SOCIALE"};
const Program Runner = {"tutorat3", {"@\\HYPOBS.QCM"}, "until quitter\nkey ENTER\nwait 500\nend\n", "quitter"};

harness::Run RunIn(const std::string& dir, const Program& p) {
  harness::Options o;
  o.program = dir + "/" + p.name;
  for (std::string a : p.args) {
    if (a.rfind("@", 0) == 0) a = DosText(dir) + a.substr(1);
    o.args.push_back(a);
  }
  o.workDir = dir;
  o.script = p.script;
  o.env = {{"APIVOL_PRINTER", "none"}, {"APIVOL_IDLE", "2"}};
  o.timeoutSeconds = 60;
  return harness::RunHeadless(o);
}

// What every bad installation must give: the first screen, or the error report naming `file` with a
// DOS error code; and no file of the installation changed.
void ExpectSoundEnd(const harness::Run& run, const Program& p, const std::string& file, const std::string& what,
                    const std::map<std::string, size_t>& before, const std::string& dir) {
  const auto errors = run.Events("error");
  if (errors.empty()) {
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 124) << what << ": " << run.exitCode << run.stderrText;
    EXPECT_TRUE(run.Shows(p.firstScreen)) << what;
  } else {
    ASSERT_EQ(errors.size(), 1u) << what;
    EXPECT_EQ(std::to_string(run.exitCode), errors[0].at(0)) << what;
    EXPECT_TRUE(run.exitCode == 2 || run.exitCode == 3 || run.exitCode == 5 || run.exitCode == 100) << what;
    EXPECT_NE(Upper(errors[0].back()).find(Upper(file)), std::string::npos) << what << ": " << errors[0].back();
    EXPECT_NE(run.stderrText.find("Erreur d'exécution"), std::string::npos) << what;
  }
  EXPECT_EQ(Changed(Contents(dir), before), "") << what;
}

TEST(BadInstallation, EveryStartFileMissingEmptyOneByteOrCutInHalf) {
  const std::string base = harness::TempDir("badinst");
  const std::string dir = installtest::LinkedInstallation(base + "/APIVO");
  const auto before = Contents(dir);
  struct Damage {
    const char* name;
    std::string (*make)(const std::string& whole);  // nullptr: the file is missing
  } damages[] = {{"absent", nullptr},
                 {"vide", [](const std::string&) { return std::string(); }},
                 {"un octet", [](const std::string& w) { return w.substr(0, 1); }},
                 {"moitié", [](const std::string& w) { return w.substr(0, w.size() / 2); }}};
  const std::vector<std::pair<Program, std::vector<std::string>>> table = {
      {Apivol, {"figabz.bin", "butfla.dat", "A7P5.bin", "par_ab.dat", "tutorat3"}},
      {Sociale, {"figabz.bin", "ruche.map", "ronds.map", "dirtout.bin", "par_ab.dat"}},
      {Runner, {"HYPOBS.QCM"}}};
  for (const auto& [program, files] : table)
    for (const std::string& file : files)
      for (const Damage& d : damages) {
        const std::string path = dir + "/" + file;
        const std::string whole = harness::ReadFile(path);
        const bool linked = fs::is_symlink(path);
        fs::remove(path);
        if (d.make) harness::WriteFile(path, d.make(whole));
        const auto damaged = Contents(dir);
        const harness::Run run = RunIn(dir, program);
        ExpectSoundEnd(run, program, file, std::string(program.name) + ", " + file + " " + d.name, damaged, dir);
        fs::remove(path);
        if (linked) fs::create_symlink(std::string(APIVO_DIR) + "/" + file, path);
        else harness::WriteFile(path, whole);
      }
  EXPECT_EQ(Changed(Contents(dir), before), "");
}

TEST(BadInstallation, AConfigurationOfTheWrongSizeOrOfRandomBytes) {
  const std::string dir = installtest::LinkedInstallation(harness::TempDir("badconf") + "/APIVO");
  const auto before = Contents(dir);
  std::mt19937 rng(7);
  std::string random(256, '\0');
  for (char& c : random) c = static_cast<char>(rng());
  const std::string adapted = installtest::AdaptedConfig();
  for (const std::string& config : {adapted.substr(0, 100), adapted + std::string(44, 'x'), random}) {
    for (const Program& p : {Apivol, Sociale}) {
      harness::WriteFile(dir + "/par_ab.dat", config);
      const harness::Run run = RunIn(dir, p);
      const std::string what = std::string(p.name) + ", par_ab.dat de " + std::to_string(config.size()) + " octets";
      // The adaptation message is this program's answer to a display it was not adapted to.
      if (!run.Shows("Vous devez adapter")) ExpectSoundEnd(run, p, "par_ab.dat", what, before, dir);
      EXPECT_NE(run.exitCode, -1) << what;
    }
  }
}

TEST(BadInstallation, ExerciseFilesThatAreBinaryTooLongOrWithoutTheirEnd) {
  const std::string dir = installtest::LinkedInstallation(harness::TempDir("badexo") + "/APIVO");
  const auto before = Contents(dir);
  std::mt19937 rng(11);
  std::string binary(3000, '\0');
  for (char& c : binary) c = static_cast<char>(rng());
  const std::string qcm = harness::ReadFile(dir + "/HYPOBS.QCM");
  std::string huge = qcm;
  while (huge.size() < 1000000) huge += qcm;
  const std::string unended = qcm.substr(0, qcm.rfind('#'));
  for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
           {"binaire", binary}, {"1 Mo", huge}, {"sans fin", unended}}) {
    fs::remove(dir + "/HYPOBS.QCM");
    harness::WriteFile(dir + "/HYPOBS.QCM", text);
    harness::Run run = RunIn(dir, Runner);
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 124) << name << ": " << run.exitCode << run.stderrText;
    EXPECT_TRUE(run.Events("error").empty()) << name;
    EXPECT_EQ(harness::ReadFile(dir + "/HYPOBS.QCM"), text) << name;
  }
  fs::remove(dir + "/HYPOBS.QCM");
  fs::create_symlink(std::string(APIVO_DIR) + "/HYPOBS.QCM", dir + "/HYPOBS.QCM");
  EXPECT_EQ(Changed(Contents(dir), before), "");
}

TEST(BadInstallation, DataDirectoriesWithBlanksQuotesShellCharactersAndAccents) {
  // Each name as the directory of an installation, given with and without its final separator: the
  // title, the main menu, and the questionnaire of entry 2 reached through the runner.
  const std::string base = harness::TempDir("baddirs");
  for (const std::string name : {"mes donnees", "l'eleve \"A\"", "$(touch pirate)", "a;b&c", "élève"}) {
    const std::string dir = installtest::LinkedInstallation(base + "/" + name);
    const auto before = Contents(dir);
    for (const std::string separator : {"\\", ""}) {
      Program p = Apivol;
      p.args = {"@" + separator};
      p.script = apivoltest::ToMainMenu +
                 "key DOWN\nkey ENTER\nuntil quitter\nkey ENTER\nuntil Question\nkey ESC\nkey Q\nuntil CHOISISSEZ\nend\n";
      const harness::Run run = RunIn(dir, p);
      const std::string what = name + (separator.empty() ? " (sans séparateur)" : "");
      EXPECT_EQ(run.exitCode, 124) << what << run.stderrText;
      EXPECT_TRUE(run.Shows("Question n°1:")) << what;
      EXPECT_TRUE(run.Events("error").empty()) << what;
      EXPECT_EQ(Changed(Contents(dir), before), "") << what;
    }
  }
  EXPECT_FALSE(fs::exists(base + "/pirate"));
  EXPECT_FALSE(fs::exists("pirate"));
}

}  // namespace

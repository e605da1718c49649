// The access words of adapte's hidden options: the installed file keeps no word that can be read
// back, the words still open the options, and a damaged file keeps them shut without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

std::string Installation(const std::string& tag, const std::string& access) {
  const std::string dir = harness::TempDir(tag);
  harness::WriteFile(dir + "/APIVOL", "programme");
  fs::copy_file(harness::PackageProgram("enrond.bin"), dir + "/enrond.bin");
  harness::WriteFile(dir + "/ACCES.DAT", access);
  return dir;
}

harness::Run Adapt(const std::string& dir, const std::string& script) {
  harness::Options o;
  o.program = harness::PackageProgram("adapte");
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

}  // namespace

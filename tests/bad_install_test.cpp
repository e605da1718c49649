// Bad installations run through the real programs: a data file shorter than its format needs stops
// the program with the error that names the file, never a screen drawn of nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apivol_fixture.h"
#include "harness.h"

namespace fs = std::filesystem;

namespace {

std::string Half(const std::string& path) {
  const std::string whole = harness::ReadFile(path);
  return whole.substr(0, whole.size() / 2);
}

TEST(BadInstallation, ADataFileCutShortStopsWithTheErrorThatNamesIt) {
  for (const std::string name : {"figabz.bin", "butfla.dat"}) {
    for (const bool oneByte : {false, true}) {
      const std::string data = apivoltest::DataDirWithSociale();
      harness::WriteFile(data + "/" + name, oneByte ? std::string("0") : Half(data + "/" + name));
      const harness::Run run = apivoltest::RunApivol({.script = "until BUTINEUSE\nend\n", .dataDir = data});
      EXPECT_EQ(run.exitCode, 100) << name << (oneByte ? " (un octet)" : " (moitié)");
      ASSERT_EQ(run.Events("error").size(), 1u) << name;
      EXPECT_NE(run.Events("error")[0].back().find(name), std::string::npos) << name;
    }
  }
  // The chart of the dances, as the set-up program draws it.
  const std::string dir = harness::TempDir("cutchart");
  harness::WriteFile(dir + "/APIVOL", "programme");
  harness::WriteFile(dir + "/enrond.bin", Half(harness::PackageProgram("enrond.bin")));
  fs::copy_file(harness::PackageProgram("ACCES.DAT"), dir + "/ACCES.DAT");
  harness::Options o;
  o.program = harness::PackageProgram("adapte");
  o.args = {"/CARTE"};
  o.workDir = dir;
  o.script = "until <ENTREE> pour poursuivre\nkey ENTER\n";
  const harness::Run run = harness::RunHeadless(o);
  EXPECT_EQ(run.exitCode, 100);
  ASSERT_EQ(run.Events("error").size(), 1u);
  EXPECT_NE(run.Events("error")[0].back().find("enrond.bin"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir + "/ronds.map"));
}

}  // namespace

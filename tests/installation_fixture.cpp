/*
 * Builds installations for tests out of symbolic links to the package's files. A fresh one leaves
 * out whatever a run writes; the linked one then runs adapte in it and puts a fixed configuration
 * in place.
 */
#include "installation_fixture.h"

#include <filesystem>

#include "config_layout.h"
#include "harness.h"

namespace fs = std::filesystem;

namespace installtest {

// The printer's output is matched by prefix, so LPT1.PRN counts, as does a longer name starting
// with LPT1.
bool WrittenByARun(const std::string& name) {
  return name == "par_ab.dat" || name == "ruche.map" || name == "ronds.map" || name == "APIVOL.BAT" ||
         name.rfind("LPT1", 0) == 0 || name == "trace.log";
}

std::string AdaptedConfig(const std::string& display) {
  std::string c(ConfigBytes, ' ');
  c[CfgLength] = static_cast<char>(255);
  c[CfgTimingHigh] = 0;  // the timing word, as a calibration measures it
  c[CfgTimingLow] = 40;
  // Any name other than "cga" and "hercules" gets 3, so a misspelt display passes as "ega".
  c[CfgDriver] = static_cast<char>(display == "cga" ? 1 : display == "hercules" ? 7 : 3);
  c[CfgInstallKind] = '3';
  c[CfgStartsSociale] = '1';
  c[CfgAlwaysTrained] = 'N';
  c[CfgSunAlways] = 'N';
  c[CfgErrorCircles] = 'O';
  c[CfgDisketteIdentity] = 'A';
  c[CfgRecalibrate] = 0;
  return c;
}

std::string FreshInstallation(const std::string& dir) {
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(APIVO_DIR)) {
    const std::string name = e.path().filename().string();
    // create_symlink throws when the name exists, so `dir` must not already hold these links.
    if (!WrittenByARun(name) && name[0] != '.') fs::create_symlink(e.path(), dir + "/" + name);
  }
  return dir;
}

harness::Options Launcher(const std::string& dir, const std::string& script) {
  harness::Options o;
  o.program = harness::SourcePath("packaging/apivol.sh");
  o.args = {"--programmes", dir};
  o.script = script;
  return o;
}

std::string LinkedInstallation(const std::string& dir, const std::string& display) {
  FreshInstallation(dir);
  harness::Options adapt;
  adapt.program = dir + "/adapte";
  adapt.args = {"/CARTE"};
  adapt.workDir = dir;
  adapt.script = "until <ENTREE>\nkey ENTER\nuntil touche\nkey SPACE\n";
  adapt.env = {{"APIVOL_DISPLAY", display}, {"APIVOL_IDLE", "3"}};
  harness::RunHeadless(adapt);
  // Written after the run, so these fixed bytes replace whatever configuration adapte left.
  harness::WriteFile(dir + "/par_ab.dat", AdaptedConfig(display));
  return dir;
}

}  // namespace installtest

// Running sociale headless from an installation copy of the package that adapte has adapted to the
// display, as after the start command: par_ab.dat, ruche.map and ronds.map made by adapte /CARTE, the
// timing measured and APIVOL.BAT written by the calibration run of sociale that adapte started.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "harness.h"

namespace socialetest {

struct Installation {
  std::string dir;            // host path
  std::string dos;            // the same as DOS text (C:\...)
  harness::Run adaptation;    // adapte /CARTE, then the calibration
};
// Made once per test program and display ("vga", "cga", "hercules").
const Installation& Installed(const std::string& display = "vga");

// The DOS text of a host path (C:\\...).
std::string DosText(const std::string& host);

// A copy of the installation without the named files (host path).
std::string InstallationWithout(const std::vector<std::string>& missing);

struct Start {
  std::string script;
  std::map<int, char> config = {};       // bytes of par_ab.dat changed from the installation's
  std::vector<std::string> args = {};    // default: the installation directory
  std::string dataDir = "";              // host path of the data directory ("" the installation)
  std::map<std::string, std::string> env = {};
  std::string workDir = "";              // the current directory ("" a fresh one)
  std::string display = "vga";           // the display, and the installation adapted to it
};
// sociale from a fresh current directory that holds only par_ab.dat (so the pictures come from the
// data directory).
harness::Run RunSociale(const Start& s);

// Script: from the start of sociale to the module menu.
inline const std::string ToSocialMenu = "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\n";
// Script lines choosing entry `item` (1..8) of the module menu from entry 1.
std::string Choose(int item);

// Writes a picture as a PNG file.
void WritePng(const std::string& path, const harness::Run::Picture& picture);
// Where the tests leave the pictures worth looking at (kept after the run).
std::string SnapshotPath(const std::string& name);

}  // namespace socialetest

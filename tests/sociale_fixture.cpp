/*
 * Gives the tests a ready installation and runs sociale headless in it. Installed copies the
 * package to a temporary directory and lets adapte run there; the result is kept per display and
 * shared by later calls. RunSociale takes the program and the starting par_ab.dat from that
 * installation, but works on its own copy of the configuration. InstallationWithout makes a
 * partial copy, so that the shared directory stays whole.
 */
#include "sociale_fixture.h"
#include "png_writer.h"


#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace socialetest {

// "/tmp/x" becomes "C:\tmp\x"; no backslash is added at the end, so callers that need one append
// it.
std::string DosText(const std::string& host) {
  std::string dos = "C:" + host;
  for (char& c : dos)
    if (c == '/') c = '\\';
  return dos;
}

namespace {

void CopyPackage(const std::string& to, const std::vector<std::string>& except) {
  for (const auto& entry : fs::directory_iterator(APIVO_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    bool skip = false;
    for (const std::string& e : except) skip |= name == e;
    if (!skip) fs::copy_file(entry.path(), to + "/" + name);
  }
}

// Left out of the copy, so that any of these found in an installation come from the run of adapte.
const std::vector<std::string> MadeByTheStart = {"par_ab.dat", "ruche.map", "ronds.map", "APIVOL.BAT"};
}  // namespace

const Installation& Installed(const std::string& display) {
  static std::map<std::string, Installation> made;
  if (made.count(display)) return made.at(display);
  // References into a std::map stay valid when other displays are added, so callers may keep the
  // one returned.
  Installation& i = made[display];
  {
    i.dir = harness::TempDir("sociale-install");
    i.dos = DosText(i.dir);
    CopyPackage(i.dir, MadeByTheStart);
    harness::Options o;
    o.program = i.dir + "/adapte";
    o.args = {"/CARTE"};
    o.workDir = i.dir;
    // adapte's text screen, then the calibration's "Appuyez sur une touche".
    o.script = "key ENTER\nuntil Appuyez sur une touche\nsnap calibration\nwait 100\nkey SPACE\n";
    o.env["APIVOL_DISPLAY"] = display;
    i.adaptation = harness::RunHeadless(o);
  }
  return i;
}

std::string InstallationWithout(const std::vector<std::string>& missing) {
  const Installation& i = Installed();
  const std::string dir = harness::TempDir("sociale-partial");
  for (const auto& entry : fs::directory_iterator(i.dir)) {
    const std::string name = entry.path().filename().string();
    bool skip = false;
    for (const std::string& m : missing) skip |= name == m;
    if (!skip && entry.is_regular_file()) fs::copy_file(entry.path(), dir + "/" + name);
  }
  return dir;
}

harness::Run RunSociale(const Start& s) {
  const Installation& i = Installed(s.display);
  const std::string data = s.dataDir.empty() ? i.dir : s.dataDir;
  const std::string work = s.workDir.empty() ? harness::TempDir("sociale-run") : s.workDir;
  std::string config = harness::ReadFile(i.dir + "/par_ab.dat");
  // A position past the end of the file throws instead of lengthening it.
  for (const auto& [at, value] : s.config) config.at(at) = value;
  harness::WriteFile(work + "/par_ab.dat", config);
  harness::Options o;
  o.program = i.dir + "/sociale";
  // Arguments given by the test replace the default whole, and dataDir then has no effect.
  o.args = s.args.empty() ? std::vector<std::string>{DosText(data)} : s.args;
  o.script = s.script;
  o.workDir = work;
  o.env = s.env;
  // Set after the test's own environment, so s.display wins.
  o.env["APIVOL_DISPLAY"] = s.display;
  return harness::RunHeadless(o);
}

// Counts from a menu standing on item 1: Choose(4) is three DOWN, then ENTER.
std::string Choose(int item) {
  std::string keys;
  for (int k = 1; k < item; ++k) keys += "key DOWN\n";
  return keys + "key ENTER\n";
}

void WritePng(const std::string& path, const harness::Run::Picture& picture) {
  WritePngFile(path, picture.rgb.data(), picture.width, picture.height);
}

std::string SnapshotPath(const std::string& name) {
  fs::create_directories(SOCIALE_SNAPSHOTS);
  return std::string(SOCIALE_SNAPSHOTS) + "/" + name + ".png";
}

}  // namespace socialetest

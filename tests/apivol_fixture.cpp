/*
 * Writes a configuration image, runs APIVOL on it and reads back what the run recorded. Trace
 * lines are split at tabs into time, program, event and its fields; the position that Find returns
 * is what TimeAt and ProgramAt take.
 */
#include "apivol_fixture.h"

#include <filesystem>

#include "config_layout.h"

namespace apivoltest {

std::string ConfigImage(const Config& c) {
  std::string image(ConfigBytes, ' ');
  image[CfgLength] = static_cast<char>(255);
  image[CfgTimingHigh] = 0;
  image[CfgTimingLow] = 0;
  image[CfgDriver] = static_cast<char>(c.driver);
  image[CfgInstallKind] = c.kind;
  image[CfgStartsSociale] = c.startsSociale;
  image[CfgAlwaysTrained] = 'N';
  image[CfgNoTwoDriveNotice] = c.twoDriveNotice;
  image[CfgDisketteIdentity] = c.identity;
  return image;
}

harness::Run RunApivol(const Start& s) {
  const std::string work = s.workDir.empty() ? harness::TempDir("apivol") : s.workDir;
  // Written even into a workDir the caller supplies, so a par_ab.dat already there is replaced by
  // s.config.
  harness::WriteFile(work + "/par_ab.dat", ConfigImage(s.config));
  harness::Options o;
  o.program = harness::PackageProgram("APIVOL");
  o.args = {s.dataDir};
  o.script = s.script;
  o.workDir = work;
  o.env = s.env;
  return harness::RunHeadless(o);
}

std::string DataDirWithSociale() {
  namespace fs = std::filesystem;
  const std::string dir = harness::TempDir("apivodata");
  for (const char* name : {"figabz.bin", "butfla.dat", "A7P5.bin", "HYPOBS.QCM", "tutorat3"})
    fs::copy_file(std::string(APIVO_DIR) + "/" + name, dir + "/" + name);
  fs::copy_file(harness::TestProgram("dos_child"), dir + "/sociale");
  return dir;
}

int Differences(const harness::Run::Picture& a, int ax, int ay, const harness::Run::Picture& b, int bx, int by,
                int w, int h) {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += a.At(ax + x, ay + y) != b.At(bx + x, by + y);
  return n;
}

std::vector<std::vector<std::string>> TextsOf(const harness::Run& run, const std::string& text) {
  std::vector<std::vector<std::string>> out;
  for (const auto& t : run.Events("text"))
    if (t.size() >= 4 && t[3] == text) out.push_back(t);
  return out;
}

int Find(const harness::Run& run, const std::string& event, const std::string& text, int from) {
  // A negative start counts as 0, so passing on the -1 of an earlier failed search scans the whole
  // trace again.
  for (int i = std::max(from, 0); i < static_cast<int>(run.trace.size()); ++i) {
    const auto f = harness::SplitTabs(run.trace[i]);
    // The size test guards f[2]; the text may be any part of the last field, so "HYPOBS.QCM"
    // matches a full path ending in it.
    if (f.size() >= 3 && f[2] == event && f.back().find(text) != std::string::npos) return i;
  }
  return -1;
}

// A line of -1 becomes a huge index, and at() throws instead of reading outside the trace.
long TimeAt(const harness::Run& run, int line) { return std::stol(harness::SplitTabs(run.trace.at(line)).at(0)); }

std::string ProgramAt(const harness::Run& run, int line) { return harness::SplitTabs(run.trace.at(line)).at(1); }

}  // namespace apivoltest

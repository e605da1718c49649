// The soak: seeded random keys, clicks and mouse moves through every program of the package, on the
// virtual clock. Nothing may crash, report a sanitizer error, hang (a run must end within its real-time
// watchdog, and by itself or by the idle end in machine time), or damage par_ab.dat.
//
// Each run prints its seed; APIVOL_SOAK_SEED=N replays it. APIVOL_SOAK_RUNS and APIVOL_SOAK_EVENTS
// make it longer (scripts/soak.sh runs the long form).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "installation_fixture.h"

namespace {

long Setting(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// A random script: mostly the keys the package answers, some clicks and moves anywhere, short waits
// so that animations run. The quit confirmation 'O' is rarer, so that a run goes deep.
std::string RandomScript(uint32_t seed, int events) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  static const char* named[] = {"ENTER", "ESC", "UP", "DOWN", "LEFT", "RIGHT", "SPACE", "BACKSPACE", "TAB",
                                "F1", "HOME", "END"};
  static const std::string letters = "NSICVFQRPTABMD$123456789xyzé";
  std::string s;
  for (int i = 0; i < events; ++i) {
    const int r = pick(100);
    if (r < 45) s += std::string("key ") + named[pick(static_cast<int>(std::size(named)))] + "\n";
    else if (r < 70) s += std::string("key ") + letters.substr(static_cast<size_t>(pick(static_cast<int>(letters.size()))), 1) + "\n";
    else if (r < 72) s += "key O\n";
    else if (r < 84) s += std::string("click ") + (pick(4) ? "left " : "right ") + std::to_string(pick(640)) + " " +
                          std::to_string(pick(350)) + "\n";
    else if (r < 94) s += "mouse " + std::to_string(pick(640)) + " " + std::to_string(pick(350)) + "\n";
    else s += "wait " + std::to_string(50 + pick(1500)) + "\n";
  }
  return s;
}

struct Program {
  const char* name;
  std::vector<std::string> args;
  const char* display;
};

TEST(Soak, RandomInputBreaksNothing) {
  const long runs = Setting("APIVOL_SOAK_RUNS", 2), events = Setting("APIVOL_SOAK_EVENTS", 250);
  const uint32_t base = static_cast<uint32_t>(Setting("APIVOL_SOAK_SEED", 20261225));
  const std::vector<Program> programs = {
      {"APIVOL", {}, "ega"},        {"APIVOL", {}, "cga"},  {"APIVOL", {}, "hercules"},
      {"sociale", {}, "ega"},       {"sociale", {}, "cga"}, {"tutorat3", {"HYPOBS.QCM"}, "ega"},
      {"tutorat3", {"IMODOR.EXO"}, "hercules"}, {"adapte", {"/CARTE"}, "ega"}};
  long totalEvents = 0, machineMs = 0;
  for (long r = 0; r < runs; ++r)
    for (size_t p = 0; p < programs.size(); ++p) {
      const Program& prog = programs[p];
      const uint32_t seed = base + static_cast<uint32_t>(r * programs.size() + p);
      const std::string dir = installtest::LinkedInstallation(harness::TempDir("soak") + "/APIVO", prog.display);
      const std::string config = harness::ReadFile(dir + "/par_ab.dat");
      harness::Options o;
      o.program = dir + "/" + prog.name;
      o.args = prog.args;
      o.workDir = dir;
      o.script = RandomScript(seed, static_cast<int>(events));
      o.env = {{"APIVOL_DISPLAY", prog.display}, {"APIVOL_SEED", std::to_string(seed)}, {"APIVOL_IDLE", "3"},
               {"APIVOL_PRINTER", "none"}};
      o.timeoutSeconds = 240;
      const harness::Run run = harness::RunHeadless(o);
      const std::string what = std::string(prog.name) + " " + prog.display + " seed " + std::to_string(seed);
      std::cout << "soak: " << what << " -> " << run.exitCode << "\n";
      // Ends: by itself (0), the script's idle end (124), or Halt codes of the package; never a signal
      // (the harness gives -1) nor a run-time error.
      EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 124 || run.exitCode == 1) << what << "\n" << run.stderrText;
      EXPECT_TRUE(run.Events("error").empty()) << what;
      EXPECT_EQ(run.stderrText.find("runtime error"), std::string::npos) << what << run.stderrText;
      EXPECT_EQ(run.stderrText.find("Sanitizer"), std::string::npos) << what << run.stderrText;
      const std::string after = harness::ReadFile(dir + "/par_ab.dat");
      EXPECT_EQ(after.size(), 256u) << what;
      if (std::string(prog.name) != "adapte") {
        EXPECT_EQ(after, config) << what;
      }
      totalEvents += events;
      if (!run.trace.empty()) machineMs += std::strtol(run.trace.back().c_str(), nullptr, 10);
    }
  std::cout << "soak: " << totalEvents << " events, " << runs * programs.size() << " runs, " << machineMs / 1000
            << " s of machine time, seeds from " << base << "\n";
}

}  // namespace

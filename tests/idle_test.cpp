// Waiting on the real clock costs no wake-ups, yet a wait counts the same machine time as on the
// virtual clock: each Delay and each poll beyond the first few, exactly; and the host catches up
// before the program shows what comes after the wait, so that it comes at its time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct Timed {
  harness::Run run;
  double wallSeconds = 0;
};

Timed RunProbe(const std::string& how, const std::string& clock) {
  harness::Options o;
  o.program = harness::TestProgram("idle_probe");
  o.args = {how};
  o.env = {{"APIVOL_CLOCK", clock}, {"APIVOL_IDLE", "30"}};
  const auto start = std::chrono::steady_clock::now();
  Timed t;
  t.run = harness::RunHeadless(o);
  t.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return t;
}

// Machine time (ms) of each write of `text`.
std::vector<long> TimesOf(const harness::Run& run, const std::string& text) {
  std::vector<long> times;
  for (const std::string& line : run.trace) {
    const auto f = harness::SplitTabs(line);
    if (f.size() >= 4 && f[2] == "write" && f.back() == text) times.push_back(std::atol(f[0].c_str()));
  }
  return times;
}

long WaitMs(const harness::Run& run) {
  const auto start = TimesOf(run, "debut"), end = TimesOf(run, "fin");
  return start.size() == 1 && end.size() == 1 ? end[0] - start[0] : -1;
}

TEST(IdleWait, AQuietWaitCountsTheSameMachineTimeOnBothClocksAndTheHostCatchesUpBeforeWhatFollows) {
  struct Case {
    const char* how;
    long ms;  // what the wait counts: 300 Delay(1); 500 polls of which the first 4 are free
  };
  for (const Case c : {Case{"pause", 300}, Case{"polls", 496}}) {
    SCOPED_TRACE(c.how);
    const Timed virtualRun = RunProbe(c.how, "virtual"), realRun = RunProbe(c.how, "real");
    ASSERT_EQ(virtualRun.run.exitCode, 0) << virtualRun.run.stderrText;
    ASSERT_EQ(realRun.run.exitCode, 0) << realRun.run.stderrText;
    EXPECT_EQ(WaitMs(virtualRun.run), c.ms);
    EXPECT_EQ(WaitMs(realRun.run), c.ms);
    // "fin" was shown once the host had reached the time the program counted.
    EXPECT_GE(realRun.wallSeconds, c.ms / 1000.0);
  }
}

TEST(IdleWait, ABlinkingMarkerKeepsItsPaceOnTheRealClock) {
  // Each blink is drawn after its 20 Delays, at the time they count, on both clocks alike.
  const Timed virtualRun = RunProbe("blink", "virtual"), realRun = RunProbe("blink", "real");
  ASSERT_EQ(realRun.run.exitCode, 0) << realRun.run.stderrText;
  std::vector<long> virtualTimes = TimesOf(virtualRun.run, "v"), realTimes = TimesOf(realRun.run, "v");
  ASSERT_EQ(realTimes.size(), 5u);
  ASSERT_EQ(virtualTimes.size(), realTimes.size());
  for (size_t i = 1; i < realTimes.size(); ++i) {
    EXPECT_EQ(realTimes[i] - realTimes[i - 1], 40) << i;
    EXPECT_EQ(virtualTimes[i] - virtualTimes[i - 1], 40) << i;
  }
  EXPECT_EQ(WaitMs(realRun.run), WaitMs(virtualRun.run));
  EXPECT_GE(realRun.wallSeconds, WaitMs(realRun.run) / 1000.0);
}

}  // namespace

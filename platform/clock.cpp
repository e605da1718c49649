// The machine clock and the heartbeat of every wait.
//
// Virtual clock: time passes only through Delay and through polls of a program that keeps looking for
// input without a Delay, so a run takes no real time and is the same every time. Real clock: machine
// time is the host's monotonic clock since the chain started, Delay sleeps, and a spinning program
// sleeps a millisecond per poll instead of burning a processor core.
#include <time.h>

#include <algorithm>

#include "crt.h"
#include "private/machine_services.h"

namespace mach {

namespace {
constexpr uint32_t FreePolls = 4;         // polls that cost nothing before time starts to pass
constexpr uint64_t SpinStepUs = 1000;     // what each further poll costs
constexpr uint32_t LongSpin = 50;         // polls after which a real-clock wait sleeps longer
constexpr uint64_t LongSpinStepUs = 5000; // (a key then waits at most this long to be seen)
constexpr uint64_t RealSliceUs = 10000;   // a long real Delay serves the window this often
constexpr uint32_t LongWaitMs = 10000;    // a Delay this long shows nothing moving: it may pass at once

uint64_t HostNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

void HostSleepUs(uint64_t us) {
  timespec ts{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

bool Virtual() { return M().settings.virtualClock; }

// The window was closed: every program of the chain ends at once.
void EndIfQuit() {
  if (M().chain.quit.load(std::memory_order_relaxed)) EndProgram(0);
}

void Serve() {
  ScriptPump();
  BackendPump();
}

// Us of machine time pass; `waiting` counts them as time spent waiting for input.
void Pass(uint64_t us, bool waiting) {
  Clock& c = M().clock;
  const uint64_t before = NowUs();
  if (Virtual()) c.nowUs += us;
  else HostSleepUs(us);
  if (waiting) c.waitedUs += NowUs() - before;
}
}  // namespace

uint64_t NowUs() {
  Clock& c = M().clock;
  if (Virtual()) return c.nowUs;
  const uint64_t host = HostNs();
  if (c.realStartNs == 0) c.realStartNs = host;  // the first program of the chain starts the clock
  c.nowUs = std::max(c.nowUs, (host - c.realStartNs) / 1000 + c.skippedUs);
  return c.nowUs;
}

uint32_t CentisSinceMidnight() {
  const uint64_t centis = M().settings.startCentis + NowUs() / 10000;
  return static_cast<uint32_t>(centis % (24u * 3600u * 100u));
}

void Poll() {
  EndIfQuit();
  Clock& c = M().clock;
  if (c.pollsSinceDelay < UINT32_MAX) ++c.pollsSinceDelay;
  if (c.pollsSinceDelay > FreePolls)
    Pass(!Virtual() && c.pollsSinceDelay > LongSpin ? LongSpinStepUs : SpinStepUs, true);
  Serve();
}

void Sleep(uint32_t ms) {
  // Delay(0) between looks for input is a yield: a loop of them waits like any other polling loop.
  if (ms == 0) {
    Poll();
    return;
  }
  EndIfQuit();
  Clock& c = M().clock;
  // A Delay between two looks for input is part of a wait (Pause, a blinking cursor); a Delay of a
  // program that is not looking for input (a speed test, an animation step) is not.
  const bool waiting = c.pollsSinceDelay > 0;
  c.pollsSinceDelay = 0;
  const uint64_t us = static_cast<uint64_t>(ms) * 1000;
  if (Virtual()) {
    Pass(us, waiting);
  } else if (ms >= LongWaitMs && !M().settings.longWaitReal) {
    // Nothing moves on the screen during a Delay: a long one (the speed test) passes at once and the
    // clock jumps by its length, so the program reads the same elapsed time.
    c.skippedUs += us;
    if (waiting) c.waitedUs += us;
    if (TraceOn()) Trace("wait", "skip\t" + std::to_string(ms));
  } else {
    const uint64_t end = NowUs() + us;
    for (uint64_t now = NowUs(); now < end; now = NowUs()) {
      Pass(std::min(end - now, RealSliceUs), waiting);
      if (NowUs() < end) {
        EndIfQuit();
        Serve();
      }
    }
  }
  c.lastDelayUs = NowUs();
  Serve();
}

}  // namespace mach

void Delay(uint32_t ms) { mach::Sleep(ms); }

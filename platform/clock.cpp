// The machine clock and the heartbeat of every wait.
//
// Virtual clock: time passes only through Delay and through polls of a program that keeps looking for
// input without a Delay, so a run takes no real time and is the same every time. Real clock: machine
// time is the host's monotonic clock since the chain started, Delay sleeps, and a spinning program
// sleeps a millisecond per poll instead of burning a processor core.
#include <time.h>

#include <algorithm>
#include <atomic>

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

// --- The window's pause and fast forward.
struct Pace {
  bool paused;
  uint32_t rate;
  uint64_t sinceNs, baseUs;
};

Pace ReadPace() {
  const Clock& c = M().clock;
  while (true) {
    const uint32_t seq = c.paceSeq.load(std::memory_order_acquire);
    const Pace p{c.paused.load(std::memory_order_relaxed), std::max<uint32_t>(c.rate.load(std::memory_order_relaxed), 1),
                 c.paceSinceNs.load(std::memory_order_relaxed), c.paceBaseUs.load(std::memory_order_relaxed)};
    std::atomic_thread_fence(std::memory_order_acquire);
    if (!(seq & 1) && c.paceSeq.load(std::memory_order_relaxed) == seq) return p;
  }
}

// Host time since the chain started, in microseconds, as pause and fast forward let it run.
uint64_t PacedUs(uint64_t hostNs) {
  const Pace p = ReadPace();
  if (p.sinceNs == 0) return (hostNs - M().clock.realStartNs) / 1000;
  if (p.paused || hostNs < p.sinceNs) return p.baseUs;
  return p.baseUs + (hostNs - p.sinceNs) / 1000 * p.rate;
}

// The host time that `us` of machine time take (a paused clock: a slice, then look again).
uint64_t HostShareUs(uint64_t us) {
  const Pace p = ReadPace();
  return p.paused ? std::min(us, RealSliceUs) : us / p.rate;
}

// A virtual clock stands still while the window is paused: the wait is held, the window served.
void HoldWhilePaused() {
  while (M().clock.paused.load(std::memory_order_relaxed)) {
    EndIfQuit();
    BackendPump();
    HostSleepUs(RealSliceUs);
  }
}

// Us of machine time pass; `waiting` counts them as time spent waiting for input.
void Pass(uint64_t us, bool waiting) {
  Clock& c = M().clock;
  const uint64_t before = NowUs();
  if (Virtual()) {
    HoldWhilePaused();
    c.nowUs += us;
  } else {
    HostSleepUs(HostShareUs(us));
  }
  if (waiting) c.waitedUs += NowUs() - before;
}
}  // namespace

void SetClockPace(bool paused, uint32_t rate) {
  Clock& c = M().clock;
  const uint64_t host = HostNs();
  if (c.realStartNs == 0) c.realStartNs = host;
  const uint64_t base = PacedUs(host);
  const uint32_t seq = c.paceSeq.load(std::memory_order_relaxed);
  c.paceSeq.store(seq + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  c.paused.store(paused, std::memory_order_relaxed);
  c.rate.store(rate, std::memory_order_relaxed);
  c.paceSinceNs.store(host, std::memory_order_relaxed);
  c.paceBaseUs.store(base, std::memory_order_relaxed);
  c.paceSeq.store(seq + 2, std::memory_order_release);
}

bool ClockPaused() { return M().clock.paused.load(std::memory_order_relaxed); }

uint64_t NowUs() {
  Clock& c = M().clock;
  if (Virtual()) return c.nowUs;
  const uint64_t host = HostNs();
  if (c.realStartNs == 0) c.realStartNs = host;  // the first program of the chain starts the clock
  c.nowUs = std::max(c.nowUs, PacedUs(host) + c.skippedUs);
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

// The machine clock and the heartbeat of every wait.
//
// Virtual clock: time passes only through Delay and through polls of a program that keeps looking for
// input without a Delay, so a run takes no real time and is the same every time. Real clock: machine
// time is the host's monotonic clock since the chain started and Delay sleeps; a waiting program costs
// no wake-ups. Its polls and Delays move machine time on exactly as on the virtual clock, but at once,
// ahead of the host's by at most MaxLeadUs; then the host catches up in one sleep, which any input
// into the machine (a key, the mouse, the window) ends at once, the rest of the lead then skipped as
// a long wait is. Only what is seen or heard waits for the host: a picture or a sound comes once the
// host has caught up with the time the program counted, so Pause, blinking and animation keep their
// pace. A program that draws between its polls without a Delay (an animation) sleeps a millisecond
// per poll, as before.
#include <time.h>

#include <algorithm>
#include <atomic>

#include "crt.h"
#include "private/machine_services.h"

namespace mach {

namespace {
constexpr uint32_t FreePolls = 4;         // polls that cost nothing before time starts to pass
constexpr uint64_t SpinStepUs = 1000;     // what each further poll costs (virtual, or while drawing)
constexpr uint64_t RealSliceUs = 10000;   // a long real Delay serves the window this often
constexpr uint64_t PausedLookUs = 250000; // a paused program sleeps on its input, looking again this
                                          // often at the most (the pace's change wakes it at once)
constexpr uint32_t LongWaitMs = 10000;    // a Delay this long shows nothing moving: it may pass at once
constexpr uint64_t MaxLeadUs = 100000;    // how far a quiet wait runs ahead of the host (an input
                                          // meanwhile moves the clock on by at most this)
constexpr uint32_t LongQuietPolls = 2000; // polls with nothing new after which each poll counts longer
constexpr uint64_t LongQuietStepUs = 10000;

// This program's view of its wait (each program of a chain has its own).
uint32_t seenEvents = 0;      // the machine's input count when this program last looked
uint32_t quietGeneration = 0;  // the picture and the speaker at the last poll or Delay
uint16_t quietSound = 0;
uint32_t quietPolls = 0;       // polls in a row with nothing drawn or sounded
uint32_t leadGeneration = 0;  // the picture and the speaker when machine time went ahead of the host's
uint16_t leadSound = 0;

uint64_t HostNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

// A host sleep lasts a little longer than asked; what the last one overran is taken off the next, so
// that an animation made of short sleeps keeps its pace.
constexpr uint64_t MaxOverrunUs = 2000;
uint64_t overrunUs = 0;

// A catching up ends early by what the sleep before it overran, and leaves that much of the lead: a
// picture drawn within it is shown at once (at most this early, well within a refresh of the
// display), not after one more short sleep.
constexpr uint64_t ShowEarlyUs = MaxOverrunUs;

uint64_t TakeOverrun(uint64_t us) {
  const uint64_t credit = std::min(overrunUs, us);
  overrunUs -= credit;
  return credit;
}

void NoteOverrun(uint64_t late) { overrunUs = std::min(overrunUs + late, MaxOverrunUs); }

void SleepOnPace(uint64_t us) {
  const uint64_t want = us - TakeOverrun(us);
  if (want == 0) return;
  const uint64_t start = HostNs() / 1000;
  HostSleepUs(want);
  const uint64_t took = HostNs() / 1000 - start;
  NoteOverrun(took > want ? took - want : 0);
}

bool Virtual() { return M().settings.virtualClock; }

// The window was closed: every program of the chain ends at once.
void EndIfQuit() {
  if (M().chain.quit.load(std::memory_order_relaxed)) EndProgram(0);
}

void CatchUp(bool ending);
uint64_t LeadUs();

void Serve() {
  // A picture drawn while machine time is ahead is shown once the host has caught up with it.
  const Display& d = M().display;
  if (!Virtual() && (d.generation != leadGeneration || M().soundHz != leadSound) && LeadUs() > ShowEarlyUs)
    CatchUp(false);
  // The script's keys and clicks come at machine time: they are no input to wake up for.
  const std::atomic<uint32_t>& events = M().clock.events;
  const bool nothingPending = events.load(std::memory_order_acquire) == seenEvents;
  ScriptPump();
  if (nothingPending) seenEvents = events.load(std::memory_order_acquire);
  BackendPump();
}

// True when nothing was drawn or sounded since the last call.
bool Quiet() {
  const uint32_t generation = M().display.generation;
  const uint16_t sound = M().soundHz;
  const bool quiet = generation == quietGeneration && sound == quietSound;
  quietGeneration = generation;
  quietSound = sound;
  return quiet;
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

bool WaitForInput(uint64_t us);

// The clock stands still while the window is paused: the program is held, asleep on the host's
// input (the window served), until the pace changes again.
void HoldWhilePaused() {
  while (M().clock.paused.load(std::memory_order_relaxed)) {
    EndIfQuit();
    BackendPump();
    WaitForInput(PausedLookUs);
  }
}

// Us of machine time pass; `waiting` counts them as time spent waiting for input.
void Pass(uint64_t us, bool waiting) {
  Clock& c = M().clock;
  const uint64_t before = NowUs();
  HoldWhilePaused();
  if (Virtual()) c.nowUs += us;
  else SleepOnPace(HostShareUs(us));
  if (waiting) c.waitedUs += NowUs() - before;
}

// --- Waiting without wake-ups (real clock).

// The real clock as the host has it now, without what a wait's Delays ran ahead.
uint64_t HostClockUs() {
  Clock& c = M().clock;
  const uint64_t host = HostNs();
  if (c.realStartNs == 0) c.realStartNs = host;
  return PacedUs(host) + c.skippedUs;
}

uint64_t LeadUs() {
  const uint64_t host = HostClockUs();
  return M().clock.nowUs > host ? M().clock.nowUs - host : 0;
}

// Blocks at most `us` of host time, until an input arrives; true when one did.
bool WaitForInput(uint64_t us) {
  const uint32_t seen = seenEvents;
  const uint32_t now = M().clock.events.load(std::memory_order_acquire);
  if (now != seen) {
    seenEvents = now;
    return true;
  }
  const bool arrived = BackendWait(us, seen);
  seenEvents = M().clock.events.load(std::memory_order_acquire);
  return arrived || seenEvents != seen;
}

// The host catches up with machine time; an input meanwhile skips the rest of the lead. A closed
// window ends the program at once (or, when the program is ending anyway, the catching up).
void CatchUp(bool ending) {
  Clock& c = M().clock;
  while (true) {
    if (ending && M().chain.quit.load(std::memory_order_relaxed)) return;
    if (!ending) {
      EndIfQuit();
      HoldWhilePaused();
    }
    const uint64_t host = HostClockUs();
    if (c.nowUs <= host) return;
    const uint64_t lead = c.nowUs - host, want = lead - TakeOverrun(lead);
    if (want == 0) return;
    if (WaitForInput(HostShareUs(want))) {
      const uint64_t after = HostClockUs();
      if (c.nowUs > after) c.skippedUs += c.nowUs - after;
      return;
    }
    const uint64_t after = HostClockUs(), target = host + want;
    if (after >= target) {
      NoteOverrun(after - target);
      return;
    }
  }
}

// Us of machine time of a quiet wait pass at once; the host catches up once the lead is long.
void RunAhead(uint64_t us) {
  Clock& c = M().clock;
  const uint64_t now = NowUs();
  if (LeadUs() <= ShowEarlyUs) {
    leadGeneration = quietGeneration;
    leadSound = quietSound;
  }
  c.nowUs = now + us;
  c.waitedUs += us;
  // The idle end ends the run: it comes in host time too.
  const bool idleEnds = !M().script.finished || M().settings.screen == Screen::Headless;
  if (LeadUs() > MaxLeadUs || (idleEnds && c.waitedUs >= static_cast<uint64_t>(M().settings.idleMs) * 1000))
    CatchUp(false);
}
}  // namespace

void InputArrived() {
  std::atomic<uint32_t>& events = M().clock.events;
  events.fetch_add(1, std::memory_order_release);
  WakeWaiters(events);
}

void CatchUpBeforeSound() {
  if (Virtual() || LeadUs() == 0) return;
  // The sound asked for starts (or stops) once the host has reached the time the program counted.
  const uint16_t asked = M().soundHz;
  M().soundHz = leadSound;
  CatchUp(false);
  M().soundHz = asked;
}

void CatchUpBeforeEnd() {
  if (!Virtual() && LeadUs() > 0) CatchUp(true);
}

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
  InputArrived();  // a wait blocked on the old pace looks again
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
  const bool quiet = Quiet();
  quietPolls = quiet ? std::min(quietPolls + 1, UINT32_MAX - 1) : 0;
  if (c.pollsSinceDelay > FreePolls) {
    // A program that draws between its polls is an animation without a Delay: it sleeps as it goes.
    if (Virtual() || ClockPaused()) {
      Pass(SpinStepUs, true);
    } else {
      RunAhead(quiet && quietPolls > LongQuietPolls ? LongQuietStepUs : SpinStepUs);
      if (!quiet) CatchUp(false);  // drawn between polls (an animation without a Delay): shown at its time
    }
  }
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
  const bool quiet = Quiet();
  const uint64_t us = static_cast<uint64_t>(ms) * 1000;
  if (Virtual()) {
    Pass(us, waiting);
  } else if (waiting && quiet && !ClockPaused() && ms < LongWaitMs) {
    RunAhead(us);  // a Delay of a wait in which nothing moves
  } else if (ms >= LongWaitMs && !M().settings.longWaitReal) {
    // Nothing moves on the screen during a Delay: a long one (the speed test) passes at once and the
    // clock jumps by its length, so the program reads the same elapsed time.
    c.skippedUs += us;
    if (waiting) c.waitedUs += us;
    if (TraceOn()) Trace("wait", "skip\t" + std::to_string(ms));
  } else {
    const uint64_t end = NowUs() + us - TakeOverrun(us);
    for (uint64_t now = NowUs(); now < end; now = NowUs()) {
      HoldWhilePaused();
      HostSleepUs(HostShareUs(std::min(end - now, RealSliceUs)));
      if (waiting) c.waitedUs += NowUs() - now;
      if (NowUs() < end) {
        EndIfQuit();
        Serve();
      }
    }
    NoteOverrun(NowUs() - end);
  }
  c.lastDelayUs = NowUs();
  Serve();
}

}  // namespace mach

void Delay(uint32_t ms) { mach::Sleep(ms); }

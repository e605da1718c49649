// The host side of the machine: the window when this program owns it, else nothing at all.
//
// The top program of a chain opens the window when the settings ask for one and the build has one;
// a child started by Exec has no window of its own: it draws into the shared screen, and while it
// runs, the window owner waits in BackendWaitChild, serving the window for it. Closing the window
// ends the whole chain at once: every program ends where it stands, without going on after its child.
//
// Nothing here wakes up for nothing: a waiting program sleeps on the window's events (its owner) or on
// the machine's input count (anyone else); the owner of a running child sleeps on the window's
// events, the child's end, and the child's word that its picture changed.
#include <errno.h>
#include <linux/futex.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "private/machine_services.h"
#include "private/window_host.h"
#include "program.h"

namespace mach {

namespace {
constexpr uint64_t PumpIntervalUs = 5000;    // host events are taken at most this often
constexpr uint64_t OwnerWaitUs = 4000;       // the window owner looks at a child this often when it
                                             // cannot be told of the child's end
constexpr uint64_t OwnerLookUs = 250000;     // else at least this often
constexpr uint64_t ChainWaitUs = 100000;     // a child of a windowed chain checks for the end this often
constexpr uint64_t GraceUs = 400000;         // a child given to end by itself, then to a SIGTERM

bool windowOpen = false;

// What this program last told the window owner it showed.
struct Told {
  uint32_t generation;
  uint8_t cursorX, cursorY;
  bool operator==(const Told&) const = default;
};
Told told{};

// A child whose picture (or text cursor) changed tells the window owner, which sleeps meanwhile.
void TellOwner() {
  const int fd = M().clock.ownerWakeFd;
  if (windowOpen || fd < 0) return;
  const Display& d = M().display;
  const Told now{d.generation, d.cursorX, d.cursorY};
  if (now == told) return;
  told = now;
  const uint64_t one = 1;
  if (write(fd, &one, sizeof one) < 0) {
    // A full counter has woken the owner already.
  }
}

// The owner takes the word of its children.
void TakeChildWord() {
  uint64_t count = 0;
  if (read(M().clock.ownerWakeFd, &count, sizeof count) < 0) {
    // Nothing was said.
  }
}

// A descriptor readable once the child ended (-1 where the host cannot give one).
int ChildEndFd(int pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

uint64_t HostUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

void SleepUs(uint64_t us) {
  timespec ts{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
  nanosleep(&ts, nullptr);
}

// Serves the window: host events in, a frame out when one is due. False once the window was closed.
bool ServeWindow(bool always) {
  static uint64_t lastPumpUs = 0;
  const uint64_t now = HostUs();
  if (!always && now - lastPumpUs < PumpIntervalUs) return true;
  lastPumpUs = now;
  if (!window::PumpEvents()) return false;
  window::PresentIfDue();
  return true;
}

// The window was closed: it disappears and every program of the chain is to end.
void WindowClosed() {
  window::HideScreen();
  M().chain.quit.store(true);
  InputArrived();  // a child blocked in a wait ends at once
}

// True once the child has ended (reaped into status), waiting at most `us`.
bool Reaped(int pid, int& status, uint64_t us) {
  const uint64_t end = HostUs() + us;
  while (true) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD)) return true;
    if (HostUs() >= end) return false;
    SleepUs(2000);
  }
}

// The chain is ending: the child ends at its next poll; one that does not is ended from outside.
void EndChild(int pid, int& status) {
  if (Reaped(pid, status, GraceUs)) return;
  kill(pid, SIGTERM);
  if (Reaped(pid, status, GraceUs)) return;
  kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}
}  // namespace

void BackendStart() {
  if (IsTopProgram()) M().clock.ownerWakeFd = -1;
  if (!IsTopProgram()) {
    // A child ends with the program that started it (as when its window goes), should that one be
    // killed rather than end.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const pid_t owner = static_cast<pid_t>(M().chain.windowPid);
    if (owner != 0 && kill(owner, 0) != 0 && errno == ESRCH) EndProgram(0);
    return;
  }
  if (M().settings.screen != Screen::Window || !window::Available()) return;
  std::string error;
  if (!window::OpenScreen(error)) {
    std::fprintf(stderr, "%s: impossible d'ouvrir la fenêtre (%s) ; APIVOL_SCREEN=headless fait tourner le programme sans fenêtre\n",
                 ProgramName(), error.c_str());
    EndProgram(1);
  }
  window::OpenSpeaker();
  windowOpen = true;
  M().chain.windowPid = static_cast<uint32_t>(getpid());
  // Inherited by the children (not closed at exec), who write it when their picture changes.
  M().clock.ownerWakeFd = eventfd(0, EFD_NONBLOCK);
}

void BackendPump() {
  if (!windowOpen) {
    TellOwner();
    return;
  }
  if (!ServeWindow(false)) {
    WindowClosed();
    EndProgram(0);
  }
}

bool BackendWait(uint64_t us, uint32_t seen) {
  if (windowOpen) {
    // The owner's inputs are the window's events: it sleeps on them, and takes them at once.
    bool arrived = false;
    if (ServeWindow(true)) {
      arrived = window::WaitHostEvents(us, nullptr, 0);
      if (ServeWindow(true)) return arrived;
    }
    WindowClosed();
    EndProgram(0);
  }
  TellOwner();
  std::atomic<uint32_t>& events = M().clock.events;
  timespec ts{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&events), FUTEX_WAIT, seen, &ts, nullptr, 0);
  return events.load(std::memory_order_acquire) != seen;
}

void BackendWaitChild(int pid, int& status) {
  if (!windowOpen && M().chain.windowPid == 0) {
    // No window in the chain: nothing to serve while the child runs.
    while (waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return;
    }
    return;
  }
  const int ended = ChildEndFd(pid);
  while (true) {
    if (windowOpen) TakeChildWord();
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) break;
    if (windowOpen && !ServeWindow(true)) WindowClosed();
    if (M().chain.quit.load()) {
      if (ended >= 0) close(ended);
      EndChild(pid, status);
      EndProgram(0);
    }
    // Asleep until the window has an event, the child ends, or it says its picture changed.
    int fds[2];
    int n = 0;
    if (ended >= 0) fds[n++] = ended;
    if (windowOpen) fds[n++] = M().clock.ownerWakeFd;
    if (windowOpen) {
      window::WaitHostEvents(ended >= 0 ? OwnerLookUs : OwnerWaitUs, fds, n);
    } else if (ended >= 0) {
      pollfd p{ended, POLLIN, 0};
      poll(&p, 1, static_cast<int>(ChainWaitUs / 1000));
    } else {
      SleepUs(ChainWaitUs / 10);
    }
  }
  if (ended >= 0) close(ended);
  // The child ended because the chain is ending: this program does not go on either.
  if (M().chain.quit.load()) EndProgram(0);
}

void BackendStop() {
  CatchUpBeforeEnd();
  if (!windowOpen) return;
  window::CloseSpeaker();
  window::CloseScreen();
  windowOpen = false;
  M().chain.windowPid = 0;
  if (M().clock.ownerWakeFd >= 0) close(M().clock.ownerWakeFd);
  M().clock.ownerWakeFd = -1;
}

// Chain-wide: the screen of this chain is a window (owned by this program or by a parent).
bool BackendIsWindow() { return windowOpen || M().chain.windowPid != 0; }

// The speaker's audio callback reads the shared frequency itself; a sound comes at the time the
// program counted.
void SpeakerChanged() { CatchUpBeforeSound(); }

}  // namespace mach

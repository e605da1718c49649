// A fatal run-time error in a window: before the program ends (and with it, for the top program, the
// window), its line stands at the bottom of the window until a key is pressed or a few seconds have
// passed, so that the pupil and the teacher see why it stopped. The line goes through the shared
// machine: whichever program of the chain stops, the window owner draws it (host_overlay.cpp).
#include <time.h>

#include <algorithm>
#include <cstring>

#include "private/machine_services.h"
#include "private/window_host.h"

namespace mach::window {

namespace {
constexpr uint64_t ShownMs = 8000;
constexpr uint64_t LookMs = 10;

uint64_t HostMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

// The line the window shows (empty: none); the picture changed with it.
void SetLine(std::string_view utf8) {
  {
    MachineLock lock;
    char* line = M().fatalLine;
    const size_t n = std::min(utf8.size(), sizeof M().fatalLine - 1);
    if (n > 0) std::memcpy(line, utf8.data(), n);
    line[n] = '\0';
  }
  DisplayTouched();
}
}  // namespace

void HoldFatalError(std::string_view utf8) {
  if (!BackendIsWindow()) return;
  SetLine(utf8);
  FlushKeys();  // a key typed before the error does not dismiss it
  const uint64_t end = HostMs() + ShownMs;
  try {
    while (HostMs() < end && !M().chain.quit.load()) {
      ScriptPump();
      BackendPump();
      if (KeyWaiting()) {
        PopKey();
        break;
      }
      const timespec look{0, static_cast<long>(LookMs * 1000000)};
      nanosleep(&look, nullptr);
    }
  } catch (const ProgramExit&) {
    // The window was closed meanwhile: the program ends with its error all the same.
  }
  SetLine({});
}

}  // namespace mach::window

// The host of a build without a window: the calls of the window, answered by nothing. Every program
// then runs headless, whatever the settings ask for.
#include <poll.h>

#include <algorithm>
#include <vector>

#include "private/window_host.h"

namespace mach::window {

bool Available() { return false; }
bool OpenScreen(std::string& error) {
  error = "programme construit sans fenêtre";
  return false;
}
void CloseScreen() {}
void HideScreen() {}
void PresentIfDue() {}
void RedrawNeeded() {}
uint64_t PresentDueInUs() { return UINT64_MAX; }
bool WaitHostEvents(uint64_t maxUs, const int* fds, int count) {
  std::vector<pollfd> p;
  for (int i = 0; i < count; ++i) p.push_back({fds[i], POLLIN, 0});
  const int ms = static_cast<int>(std::min<uint64_t>((maxUs + 999) / 1000, INT32_MAX));
  return poll(p.data(), p.size(), ms) > 0;
}
void ToggleFullscreen() {}
void WindowToDriver(int windowX, int windowY, int& x, int& y) {
  x = windowX;
  y = windowY;
}
bool PumpEvents() { return true; }
void HoldFatalError(std::string_view) {}
void OpenSpeaker() {}
void CloseSpeaker() {}

}  // namespace mach::window

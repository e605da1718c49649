// The host of a build without a window: the calls of the window, answered by nothing. Every program
// then runs headless, whatever the settings ask for.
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

// The machine's host, as backend.cpp drives it: the window of window/ (built when SDL2 is there), or
// headless_host.cpp, which has none and answers the same calls.
//
// Only the top program of a chain opens the window; it shows the shared screen, turns host input into
// the shared keyboard and mouse, and sounds the shared speaker, for whichever program of the chain
// runs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace mach::window {

bool Available();  // false: this build has no window (the headless host)

// --- window/window_screen.cpp: the window and its picture.
bool OpenScreen(std::string& error);  // false (with the reason) when no window can be opened
void CloseScreen();
void HideScreen();                    // the window disappears at once (the chain is ending)
void PresentIfDue();                  // presents when the picture changed and a refresh is due
void RedrawNeeded();                  // the host lost the picture (exposed, resized)
// Host microseconds until the window needs a present of its own (a frame held back, a blink); UINT64_MAX
// when nothing is due.
uint64_t PresentDueInUs();
// Waits at most maxUs for a host event or for one of `fds` to become readable; true when one is there.
bool WaitHostEvents(uint64_t maxUs, const int* fds, int count);
void ToggleFullscreen();
// Host window coordinates to the mouse driver's coordinates (through the shown 4:3 area).
void WindowToDriver(int windowX, int windowY, int& x, int& y);

// --- window/window_input.cpp: host events into the machine.
bool PumpEvents();  // false once the window was closed

// --- window/host_fatal.cpp: a fatal error's line shown at the bottom of the window (of a chain that
// has one) until a key or a few seconds.
void HoldFatalError(std::string_view utf8);

// --- window/window_speaker.cpp: the PC speaker through the host's audio device.
void OpenSpeaker();   // silent (and no error) where the host has no audio device
void CloseSpeaker();

}  // namespace mach::window

// The window's host controls: keys of the machine itself, as an emulator has, that no program of the
// chain ever receives (help, pause, fast forward, mute, screenshot, full screen, scaling), what they
// show over the picture (the help, the PAUSE mark, a fatal error's line) and in the window's title.
// Used by window_input.cpp (the keys) and window_screen.cpp (the picture and the title).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>

namespace mach::window {

// --- host_keys.cpp: the keys and the state they set.
// True when the key (pressed or let go) is a host control's: it was acted on and is kept from the
// program.
bool HostKey(const SDL_KeyboardEvent& key);
bool HelpShown();
bool FastForward();
bool Muted();
bool IntegerScaling();  // whole multiples of the mode's width, else the largest 4:3 area
struct HelpLine {
  const char* keys;  // UTF-8
  const char* what;
};
std::span<const HelpLine> HelpLines();  // the help's lines: each control's keys and what it does

// --- host_title.cpp: the window's title, which says how to open the help and what is on.
void HostWindowOpened(SDL_Window* win);
void HostWindowClosed();
SDL_Window* HostWindow();  // null when no window is open
void TitleChanged();       // the state the title shows changed
void TitleNotice(const std::string& text);  // shown in the title for a few seconds
void HostTick();           // called at every pump: a notice whose time is over goes

// --- host_overlay.cpp: drawn over the native picture, never into the machine's screen.
uint32_t OverlayState();  // changes whenever what the overlay shows changes
void DrawOverlay(uint32_t* rgb, int width, int height);

// --- host_screenshot.cpp: the screen as a PNG picture in the user's pictures directory.
void SaveScreenshot();  // says in the title where it went, or why it could not

// --- window_speaker.cpp: silence while muted or paused.
void SpeakerHeld(bool silent);

}  // namespace mach::window

// The keys of the host controls, and what each one does. No program of the package uses F11, F12,
// Pause or the left Alt key with a letter, so these are the machine's: a program never sees them.
// The help overlay (host_overlay.cpp) lists the same table.
#include <SDL.h>

#include "host_controls.h"
#include "private/machine_services.h"
#include "private/window_host.h"

namespace mach::window {

namespace {
enum class Control : uint8_t { Help, Pause, FastHeld, FastToggled, Mute, Screenshot, FullScreen, Scaling };

struct HostKeyDef {
  SDL_Keycode sym;
  bool alt;  // with the Alt key (not AltGr, which types characters)
  Control control;
};

constexpr HostKeyDef Keys[] = {
    {SDLK_F12, false, Control::Help},         {SDLK_PAUSE, false, Control::Pause},
    {SDLK_p, true, Control::Pause},           {SDLK_v, true, Control::FastHeld},
    {SDLK_r, true, Control::FastToggled},     {SDLK_m, true, Control::Mute},
    {SDLK_PRINTSCREEN, false, Control::Screenshot}, {SDLK_i, true, Control::Screenshot},
    {SDLK_F11, false, Control::FullScreen},   {SDLK_RETURN, true, Control::FullScreen},
    {SDLK_KP_ENTER, true, Control::FullScreen}, {SDLK_e, true, Control::Scaling},
};

constexpr HelpLine Help[] = {
    {"F12", "cette aide"},
    {"Pause, Alt+P", "pause / reprise"},
    {"Alt+V tenue", "avance rapide (x8)"},
    {"Alt+R", "avance rapide oui/non"},
    {"Alt+M", "son coupé / rétabli"},
    {"Impr, Alt+I", "capture d'écran"},
    {"F11, Alt+Entrée", "plein écran"},
    {"Alt+E", "échelle entière/étirée"},
};

constexpr uint32_t FastRate = 8;

bool helpShown = false, fastHeld = false, fastToggled = false, muted = false, integerScaling = false;
SDL_Keycode heldSym = 0;  // the key that holds fast forward while it is down

bool AltOnly(uint16_t mod) { return (mod & KMOD_ALT) && !(mod & (KMOD_CTRL | KMOD_MODE | KMOD_GUI)); }

const HostKeyDef* Find(const SDL_Keysym& k) {
  for (const HostKeyDef& d : Keys)
    if (d.sym == k.sym && (d.alt ? AltOnly(k.mod) : !(k.mod & (KMOD_ALT | KMOD_CTRL | KMOD_GUI)))) return &d;
  return nullptr;
}

// The clock and the speaker follow pause and fast forward.
void PaceChanged(bool paused = ClockPaused()) {
  SetClockPace(paused, FastForward() ? FastRate : 1);
  SpeakerHeld(muted || paused);
  TitleChanged();
}

void Act(Control c) {
  switch (c) {
    case Control::Help: helpShown = !helpShown; break;
    case Control::Pause: PaceChanged(!ClockPaused()); break;
    case Control::FastHeld: fastHeld = true; PaceChanged(); break;
    case Control::FastToggled: fastToggled = !fastToggled; PaceChanged(); break;
    case Control::Mute: muted = !muted; PaceChanged(); break;
    case Control::Screenshot: SaveScreenshot(); break;
    case Control::FullScreen: ToggleFullscreen(); break;
    case Control::Scaling:
      integerScaling = !integerScaling;
      RedrawNeeded();
      TitleChanged();
      break;
  }
}
}  // namespace

bool HostKey(const SDL_KeyboardEvent& key) {
  if (key.type == SDL_KEYUP) {
    // Fast forward held ends when its key is let go, whatever the modifiers are by then.
    if (!fastHeld || key.keysym.sym != heldSym) return false;
    fastHeld = false;
    PaceChanged();
    return true;
  }
  const HostKeyDef* d = Find(key.keysym);
  if (!d) return false;
  if (d->control == Control::FastHeld) heldSym = d->sym;
  else if (key.repeat) return true;  // a held key toggles once
  if (!(d->control == Control::FastHeld && fastHeld)) Act(d->control);
  return true;
}

std::span<const HelpLine> HelpLines() { return Help; }

bool HelpShown() { return helpShown; }
bool FastForward() { return fastHeld || fastToggled; }
bool Muted() { return muted; }
bool IntegerScaling() { return integerScaling; }

}  // namespace mach::window

// Host input into the machine: the window's keys, text and mouse become the PC's keyboard buffer and
// mouse driver state, for whichever program of the chain runs.
//
// Keys without a character (arrows, function keys, ...) reach the package as extended keys (0 then
// the PC scan code); characters come from the host's text input, so that the host's keyboard layout
// applies (a French keyboard types é è à ç ù £ as their code page 437 bytes). The keys of the host
// controls (host_keys.cpp) never reach the package, nor the text they would type; while the machine
// is paused, keys and buttons do not reach it either. While the input script still has lines, live
// input is held back: the script plays first, then live input follows.
//
// A press and a release of a button can arrive in the same batch of host events (a touchpad's tap, a
// click sent by a tool): the program is then shown the button down until it has read it, and only
// then the release, so that no click is lost.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "host_controls.h"
#include "private/host_keymap.h"
#include "private/machine_services.h"
#include "private/window_host.h"

namespace mach::window {

namespace {
// The host-neutral names (host_keymap.h) of the window's keys that may type no character.
struct SdlKeyName {
  SDL_Keycode sym;
  const char* name;
};
constexpr SdlKeyName SdlKeyNames[] = {
    {SDLK_F1, "F1"}, {SDLK_F2, "F2"}, {SDLK_F3, "F3"}, {SDLK_F4, "F4"}, {SDLK_F5, "F5"},
    {SDLK_F6, "F6"}, {SDLK_F7, "F7"}, {SDLK_F8, "F8"}, {SDLK_F9, "F9"}, {SDLK_F10, "F10"},
    {SDLK_RETURN, "Enter"}, {SDLK_KP_ENTER, "NumpadEnter"}, {SDLK_ESCAPE, "Escape"},
    {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"},
    {SDLK_UP, "ArrowUp"}, {SDLK_DOWN, "ArrowDown"}, {SDLK_LEFT, "ArrowLeft"}, {SDLK_RIGHT, "ArrowRight"},
    {SDLK_HOME, "Home"}, {SDLK_END, "End"}, {SDLK_PAGEUP, "PageUp"}, {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_INSERT, "Insert"}, {SDLK_DELETE, "Delete"},
    {SDLK_KP_8, "Numpad8"}, {SDLK_KP_2, "Numpad2"}, {SDLK_KP_4, "Numpad4"}, {SDLK_KP_6, "Numpad6"},
    {SDLK_KP_7, "Numpad7"}, {SDLK_KP_1, "Numpad1"}, {SDLK_KP_9, "Numpad9"}, {SDLK_KP_3, "Numpad3"},
    {SDLK_KP_0, "Numpad0"}, {SDLK_KP_PERIOD, "NumpadDecimal"},
};

// The BIOS code of a host key that types no character, 0 when the key is left to the text input
// (or is no key of the PC). A letter is named by what the layout types on its key.
uint16_t KeyCode(const SDL_Keysym& k) {
  HostModifiers mods;
  mods.shift = k.mod & KMOD_SHIFT;
  mods.ctrl = k.mod & KMOD_CTRL;
  mods.alt = k.mod & KMOD_ALT;
  mods.numLock = k.mod & KMOD_NUM;
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) {
    const char name[] = {'K', 'e', 'y', static_cast<char>('A' + (k.sym - SDLK_a)), '\0'};
    return HostKeyCode(name, mods);
  }
  for (const SdlKeyName& n : SdlKeyNames)
    if (n.sym == k.sym) return HostKeyCode(n.name, mods);
  return 0;
}

// Live input that came while the script was still playing.
constexpr size_t HeldKeysMax = 64;
std::vector<uint16_t> heldKeys;
std::optional<SDL_Point> heldMouse;
std::optional<uint8_t> heldButtons;
bool live = false;  // true once the script is done: live input then goes straight to the machine
bool hostKeyText = false;  // the last key pressed was a host control's: its text is not the program's

void Push(uint16_t code) {
  if (!live) {
    if (heldKeys.size() < HeldKeysMax) heldKeys.push_back(code);
    return;
  }
  MachineLock lock;
  PushKey(code);  // a full buffer drops the key, as the BIOS does
}

// Each character of the host's text, as its code page 437 byte; characters the code page lacks are
// left out.
void PushText(const char* utf8) {
  const std::string text = utf8;
  size_t i = 0;
  while (i < text.size()) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    if (const uint16_t code = KeyOfCharacter(text.substr(i, n))) Push(code);
    i += n;
  }
}

void MouseTo(int windowX, int windowY) {
  int x = 0, y = 0;
  WindowToDriver(windowX, windowY, x, y);
  if (!live) {
    heldMouse = SDL_Point{x, y};
    return;
  }
  MachineLock lock;
  MoveMouseTo(x, y);
}

// The buttons as the host events left them (the machine shows them to the program one state at a time).
uint8_t hostButtons = 0;

void ShowQueuedButtons() {
  MachineLock lock;
  ShowQueuedMouseButtons(SDL_GetTicks64());
}

void Button(const SDL_MouseButtonEvent& e) {
  const uint8_t bit = e.button == SDL_BUTTON_LEFT ? 1 : e.button == SDL_BUTTON_RIGHT ? 2 : 0;
  if (bit == 0) return;
  hostButtons = e.type == SDL_MOUSEBUTTONDOWN ? (hostButtons | bit) : (hostButtons & ~bit);
  if (ClockPaused()) return;
  if (!live) {
    heldButtons = hostButtons;
    return;
  }
  MachineLock lock;
  QueueMouseButtons(hostButtons, SDL_GetTicks64());
}

// Once the script has ended, what the person did meanwhile reaches the machine, in order.
void ReleaseHeldOnceScriptDone() {
  if (live || !ScriptDone()) return;
  live = true;
  for (uint16_t code : heldKeys) Push(code);
  heldKeys.clear();
  MachineLock lock;
  if (heldMouse) MoveMouseTo(heldMouse->x, heldMouse->y);
  if (heldButtons) ShowMouseButtons(*heldButtons, SDL_GetTicks64());
  heldMouse.reset();
  heldButtons.reset();
}

// The host's own arrow is hidden while the driver draws its pointer.
void HostCursor() {
  const Mouse& m = M().mouse;
  const int wanted = (m.reset && m.shown > 0) ? SDL_DISABLE : SDL_ENABLE;
  if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}
}  // namespace

bool PumpEvents() {
  bool open = true;
  ReleaseHeldOnceScriptDone();
  ShowQueuedButtons();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED)
          RedrawNeeded();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        RedrawNeeded();
        break;
      case SDL_KEYDOWN:
        hostKeyText = HostKey(e.key);
        if (hostKeyText || ClockPaused()) break;
        if (const uint16_t code = KeyCode(e.key.keysym)) Push(code);
        break;
      case SDL_KEYUP:
        HostKey(e.key);
        break;
      case SDL_TEXTINPUT:
        if (!hostKeyText && !ClockPaused()) PushText(e.text.text);
        hostKeyText = false;
        break;
      case SDL_MOUSEMOTION:
        MouseTo(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        MouseTo(e.button.x, e.button.y);
        Button(e.button);
        break;
      default:
        break;
    }
  }
  ReleaseHeldOnceScriptDone();
  HostTick();
  HostCursor();
  return open;
}

}  // namespace mach::window

// The keys without a character, as each host names them, to the PC's BIOS codes (host_keymap.h).
#include "private/host_keymap.h"

#include <array>
#include <string>

#include "private/machine_services.h"

namespace mach {

namespace {
constexpr uint16_t Extended(uint8_t scan) { return static_cast<uint16_t>(scan << 8); }

// A key's code alone and with each modifier; a modifier's 0 gives the key as without it. Alt is
// looked at first, then Ctrl, then Shift.
struct NamedKey {
  std::string_view name;
  uint16_t plain, shift, ctrl, alt;
  bool keypad;  // a key of the keypad, which without Num Lock is a second set of arrows and with it
                // types digits (the host's text input)
};

constexpr NamedKey Fn(std::string_view name, uint8_t i) {
  return {name, Extended(static_cast<uint8_t>(0x3B + i)), Extended(static_cast<uint8_t>(0x54 + i)),
          Extended(static_cast<uint8_t>(0x5E + i)), Extended(static_cast<uint8_t>(0x68 + i)), false};
}
constexpr NamedKey Key(std::string_view name, uint16_t plain, bool keypad = false) {
  return {name, plain, 0, 0, 0, keypad};
}

constexpr std::array<NamedKey, 35> Keys = {{
    Fn("F1", 0), Fn("F2", 1), Fn("F3", 2), Fn("F4", 3), Fn("F5", 4),
    Fn("F6", 5), Fn("F7", 6), Fn("F8", 7), Fn("F9", 8), Fn("F10", 9),
    Key("Enter", 0x1C0D), Key("NumpadEnter", 0x1C0D), Key("Escape", 0x011B), Key("Backspace", 0x0E08),
    {"Tab", 0x0F09, Extended(0x0F), 0, 0, false},
    Key("ArrowUp", Extended(0x48)), Key("ArrowDown", Extended(0x50)),
    Key("ArrowLeft", Extended(0x4B)), Key("ArrowRight", Extended(0x4D)),
    Key("Home", Extended(0x47)), Key("End", Extended(0x4F)),
    Key("PageUp", Extended(0x49)), Key("PageDown", Extended(0x51)),
    Key("Insert", Extended(0x52)), Key("Delete", Extended(0x53)),
    Key("Numpad8", Extended(0x48), true), Key("Numpad2", Extended(0x50), true),
    Key("Numpad4", Extended(0x4B), true), Key("Numpad6", Extended(0x4D), true),
    Key("Numpad7", Extended(0x47), true), Key("Numpad1", Extended(0x4F), true),
    Key("Numpad9", Extended(0x49), true), Key("Numpad3", Extended(0x51), true),
    Key("Numpad0", Extended(0x52), true), Key("NumpadDecimal", Extended(0x53), true),
}};
}  // namespace

uint16_t HostKeyCode(std::string_view name, HostModifiers mods) {
  for (const NamedKey& k : Keys) {
    if (k.name != name) continue;
    if (k.keypad && mods.numLock) return 0;
    if (mods.alt && k.alt) return k.alt;
    if (mods.ctrl && k.ctrl) return k.ctrl;
    if (mods.shift && k.shift) return k.shift;
    return k.plain;
  }
  // Ctrl with a letter types a control character, which a host's text input does not deliver; with
  // Alt or AltGr too, the layout's character is typed instead.
  if (name.size() == 4 && name.substr(0, 3) == "Key" && name[3] >= 'A' && name[3] <= 'Z' && mods.ctrl &&
      !mods.alt && !mods.altGraph) {
    const int i = name[3] - 'A';
    const std::string letter(1, static_cast<char>('a' + i));
    return static_cast<uint16_t>((KeyOfCharacter(letter) & 0xFF00) | (i + 1));
  }
  return 0;
}

std::vector<std::string_view> HostKeyNames() {
  static constexpr std::string_view Letters[] = {
      "KeyA", "KeyB", "KeyC", "KeyD", "KeyE", "KeyF", "KeyG", "KeyH", "KeyI", "KeyJ", "KeyK", "KeyL", "KeyM",
      "KeyN", "KeyO", "KeyP", "KeyQ", "KeyR", "KeyS", "KeyT", "KeyU", "KeyV", "KeyW", "KeyX", "KeyY", "KeyZ"};
  std::vector<std::string_view> names;
  for (const NamedKey& k : Keys) names.push_back(k.name);
  for (std::string_view letter : Letters) names.push_back(letter);
  return names;
}

}  // namespace mach

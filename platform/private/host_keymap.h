// The keys that type no character (function keys, arrows, the keypad without Num Lock, Ctrl with a
// letter, ...), as every host gives them to the machine: one table from a host-neutral key name and
// the modifiers held to the key's BIOS code. The names are those of the web's KeyboardEvent.code
// ("F1", "ArrowUp", "Numpad7", "Home", "Enter", ...); a letter is "KeyA" to "KeyZ" for the letter the
// host's keyboard layout gives that key.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace mach {

struct HostModifiers {
  bool shift = false, ctrl = false, alt = false;
  bool altGraph = false;  // AltGr, which types a layout's third characters
  bool numLock = true;
};

// The BIOS code of the named key with these modifiers (0 then the scan code for the extended keys);
// 0 when the key is left to the host's text input, or is no key of the PC.
uint16_t HostKeyCode(std::string_view name, HostModifiers mods);

// Every name the table gives a code for with some modifiers ("KeyA" to "KeyZ" among them), for a host
// that must know its keys before the machine sees them (the page, which keeps them from the browser).
std::vector<std::string_view> HostKeyNames();

}  // namespace mach

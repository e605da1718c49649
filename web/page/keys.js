// The page's keys as the PC's keyboard gives them, with the window's mapping: a key without a
// character becomes its BIOS code (0 then the scan code for the extended keys), a character is left
// to the keyboard layout of the page (AZERTY, dead keys composed) and sent as itself.
"use strict";

const PcKeys = (() => {
  const extended = scan => scan << 8;
  const named = {
    Enter: 0x1c0d, Escape: 0x011b, Backspace: 0x0e08,
    ArrowUp: extended(0x48), ArrowDown: extended(0x50), ArrowLeft: extended(0x4b), ArrowRight: extended(0x4d),
    Home: extended(0x47), End: extended(0x4f), PageUp: extended(0x49), PageDown: extended(0x51),
    Insert: extended(0x52), Delete: extended(0x53),
  };
  // The keypad without Num Lock: a second set of arrows (the page names them so on most systems; the
  // physical key is used where it does not).
  const keypad = {
    Numpad8: "ArrowUp", Numpad2: "ArrowDown", Numpad4: "ArrowLeft", Numpad6: "ArrowRight",
    Numpad7: "Home", Numpad1: "End", Numpad9: "PageUp", Numpad3: "PageDown", Numpad0: "Insert",
    NumpadDecimal: "Delete",
  };
  const letterScans = [0x1e, 0x30, 0x2e, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                       0x31, 0x18, 0x19, 0x10, 0x13, 0x1f, 0x14, 0x16, 0x2f, 0x11, 0x2d, 0x15, 0x2c];

  // [kind, a, b] for the machine (1: a BIOS code, 2: a character's code point), or null: not the PC's.
  function fromEvent(e) {
    const shift = e.shiftKey, ctrl = e.ctrlKey, alt = e.altKey;
    const altGraph = e.getModifierState && e.getModifierState("AltGraph");
    const f = /^F([1-9]|10)$/.exec(e.key);
    if (f) {
      const i = Number(f[1]) - 1;
      return [1, extended((alt ? 0x68 : ctrl ? 0x5e : shift ? 0x54 : 0x3b) + i), 0];
    }
    if (e.key === "Tab") return [1, shift ? extended(0x0f) : 0x0f09, 0];
    if (e.key in named) return [1, named[e.key], 0];
    if (e.code in keypad && !e.getModifierState("NumLock")) return [1, named[keypad[e.code]], 0];
    if (ctrl && !alt && !altGraph && /^[a-zA-Z]$/.test(e.key)) {
      const i = e.key.toLowerCase().charCodeAt(0) - 97;
      return [1, letterScans[i] << 8 | (i + 1), 0];
    }
    if ([...e.key].length === 1 && (!(ctrl || alt || e.metaKey) || altGraph || (ctrl && alt)))
      return [2, e.key.codePointAt(0), 0];
    return null;  // a dead key (its character comes with the next key), a modifier, a host shortcut
  }
  return { fromEvent };
})();

// The page's keys as the PC's keyboard gives them, with the window's mapping: a key without a
// character becomes the BIOS code that the machine's key table gives it (keymap.js, written by the
// build from that table), a character is left to the keyboard layout of the page (AZERTY, dead keys
// composed) and sent as itself.
"use strict";

const PcKeys = (() => {
  // The modifiers held, as the table's index.
  function modifiers(e) {
    const held = m => !!(e.getModifierState && e.getModifierState(m));
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (held("AltGraph") ? 8 : 0) |
           (held("NumLock") ? 16 : 0);
  }

  // The names the table may know the key by: a key of the keypad by its place (whatever Num Lock
  // makes the browser call it), a letter by the letter the layout types on it, any other by its name.
  function namesOf(e) {
    const names = [];
    if (e.code && e.code.startsWith("Numpad")) names.push(e.code);
    names.push(/^[a-zA-Z]$/.test(e.key) ? "Key" + e.key.toUpperCase() : e.key);
    return names;
  }

  // [kind, a, b] for the machine (1: a BIOS code, 2: a character's code point), or null: not the PC's.
  function fromEvent(e) {
    const mods = modifiers(e);
    for (const name of namesOf(e)) {
      const codes = Object.prototype.hasOwnProperty.call(PcKeyTable, name) ? PcKeyTable[name] : null;
      if (codes && codes[mods]) return [1, codes[mods], 0];
    }
    const ctrl = e.ctrlKey, alt = e.altKey, altGraph = (mods & 8) !== 0;
    if ([...e.key].length === 1 && (!(ctrl || alt || e.metaKey) || altGraph || (ctrl && alt)))
      return [2, e.key.codePointAt(0), 0];
    return null;  // a dead key (its character comes with the next key), a modifier, a host shortcut
  }
  return { fromEvent };
})();

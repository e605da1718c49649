// The page's keys as the PC's keyboard gives them (web/page/keys.js with the key table the build
// wrote beside it): a table of key events, each with what the machine gets ([1, BIOS code] or [2,
// the character's code point]) or null (not the PC's).
//   node keys.mjs PAGE
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { runInNewContext } from "node:vm";

const page = process.argv[2];
if (!page) {
  console.log("usage : node keys.mjs PAGE");
  process.exit(2);
}
const context = {};
runInNewContext(readFileSync(join(page, "keymap.js"), "utf8") + readFileSync(join(page, "keys.js"), "utf8") +
                "\nthis.PcKeys = PcKeys;", context);
const { PcKeys } = context;

const event = (key, code = "", mods = {}) => ({
  key, code, shiftKey: !!mods.shift, ctrlKey: !!mods.ctrl, altKey: !!mods.alt, metaKey: !!mods.meta,
  getModifierState: m => (m === "AltGraph" ? !!mods.altGraph : m === "NumLock" ? mods.numLock !== false : false),
});
const Cases = [
  ["a letter", event("a", "KeyQ"), [2, 0x61]],
  ["AZERTY é", event("é", "Digit2"), [2, 0xe9]],
  ["a dead key waits for the next", event("Dead", "BracketLeft"), null],
  ["the dead key's letter, composed", event("ê", "KeyE"), [2, 0xea]],
  ["AltGr (Ctrl+Alt on Windows) types", event("@", "Digit0", { ctrl: true, alt: true }), [2, 0x40]],
  ["AltGr as the browser names it", event("€", "KeyE", { altGraph: true }), [2, 0x20ac]],
  ["Enter", event("Enter", "Enter"), [1, 0x1c0d]],
  ["the keypad's Enter", event("Enter", "NumpadEnter"), [1, 0x1c0d]],
  ["Escape", event("Escape", "Escape"), [1, 0x011b]],
  ["Backspace", event("Backspace", "Backspace"), [1, 0x0e08]],
  ["Tab", event("Tab", "Tab"), [1, 0x0f09]],
  ["Shift+Tab", event("Tab", "Tab", { shift: true }), [1, 0x0f00]],
  ["F1", event("F1", "F1"), [1, 0x3b00]],
  ["Shift+F1", event("F1", "F1", { shift: true }), [1, 0x5400]],
  ["Ctrl+F10", event("F10", "F10", { ctrl: true }), [1, 0x6700]],
  ["Alt+F2", event("F2", "F2", { alt: true }), [1, 0x6900]],
  ["an arrow", event("ArrowUp", "ArrowUp"), [1, 0x4800]],
  ["Delete", event("Delete", "Delete"), [1, 0x5300]],
  ["the keypad with Num Lock: a digit", event("8", "Numpad8"), [2, 0x38]],
  ["the keypad without Num Lock: an arrow", event("8", "Numpad8", { numLock: false }), [1, 0x4800]],
  ["the keypad without Num Lock, named so", event("Home", "Numpad7", { numLock: false }), [1, 0x4700]],
  ["Ctrl with a letter (its layout's)", event("q", "KeyA", { ctrl: true }), [1, 0x1011]],
  ["Ctrl+C", event("c", "KeyC", { ctrl: true }), [1, 0x2e03]],
  ["a host shortcut", event("r", "KeyR", { meta: true }), null],
  ["a modifier alone", event("Shift", "ShiftLeft", { shift: true }), null],
];
let failed = 0;
for (const [what, e, want] of Cases) {
  const got = PcKeys.fromEvent(e);
  const same = want === null ? got === null : got !== null && got[0] === want[0] && got[1] === want[1];
  if (!same) {
    ++failed;
    console.log(`ÉCHEC   ${what}: ${JSON.stringify(got)} au lieu de ${JSON.stringify(want)}`);
  }
}
console.log(`touches : ${Cases.length - failed} sur ${Cases.length}`);
process.exit(failed ? 1 : 0);

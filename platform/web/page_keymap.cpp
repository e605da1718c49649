// Writes the page's key table (keymap.js) from the machine's own (host_keymap.h), so that the page
// knows, before the machine sees it, which of the browser's keys is the PC's: it keeps those from
// the browser and sends their BIOS codes. Built for this machine, run by the page's build.
//
//   page_keymap FILE
#include <cstdio>

#include "private/host_keymap.h"

namespace {

// The index of a set of modifiers in a key's row of the page's table.
enum ModifierBit { Shift = 1, Ctrl = 2, Alt = 4, AltGraph = 8, NumLock = 16, Sets = 32 };

mach::HostModifiers ModifiersOf(int set) {
  mach::HostModifiers m;
  m.shift = set & Shift;
  m.ctrl = set & Ctrl;
  m.alt = set & Alt;
  m.altGraph = set & AltGraph;
  m.numLock = set & NumLock;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : page_keymap FICHIER\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::fprintf(stderr, "page_keymap : impossible d'écrire %s\n", argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// The PC's keys that type no character, as the machine's key table gives them (written by the\n"
               "// build from it: do not edit). For each key's name (KeyboardEvent.code's; a letter is the one the\n"
               "// layout types on its key), its BIOS code for each set of modifiers held, at the index Shift 1 +\n"
               "// Ctrl 2 + Alt 4 + AltGr 8 + Num Lock 16; 0 leaves the key to the page's text.\n"
               "\"use strict\";\n\nconst PcKeyTable = {\n");
  for (std::string_view name : mach::HostKeyNames()) {
    std::fprintf(out, "  \"%.*s\": [", static_cast<int>(name.size()), name.data());
    for (int set = 0; set < Sets; ++set)
      std::fprintf(out, "%s%u", set ? "," : "", mach::HostKeyCode(name, ModifiersOf(set)));
    std::fprintf(out, "],\n");
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}

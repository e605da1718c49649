// figabz.bin as APIVOL and sociale read it at start: the glyph font, and the sprites built from it
// on each kind of display.
#include <cstring>

#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "kit_state.h"
#include "sprites.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("APIVOL");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("figabz.bin", data, size);
  for (const mach::Adapter display : FuzzDisplays)
    FuzzRun([display] {
      std::memset(GlyphFont, 0, sizeof GlyphFont);  // as at start: a short file leaves the rest so
      FuzzOpenKitGraphics(display);
      LoadGlyphFont();
      BuildSprites(1);
      for (int code = 0; code < GlyphCount; ++code) DrawGlyph(code);
    });
  return 0;
}

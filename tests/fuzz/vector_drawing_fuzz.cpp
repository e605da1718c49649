// A vector drawing file as APIVOL draws it, on each kind of display: the drawing at the place and
// scale of the title screen, with its reduced copy in the frame beside the menu.
#include <cstring>

#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "vector_drawing.h"

namespace {
uint8_t palette[sizeof DrawPalette];  // as at start: a two-colour display changes it for good
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("APIVOL");
  std::memcpy(palette, DrawPalette, sizeof palette);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("dessin.dat", data, size);
  for (const mach::Adapter display : FuzzDisplays)
    FuzzRun([display] {
      std::memcpy(DrawPalette, palette, sizeof palette);
      FuzzOpenKitGraphics(display);
      ThumbnailPending = 1;
      DrawVectorFile("dessin.dat", 70, 0, 2.0, 1.75, 1);
    });
  return 0;
}

// An organ file (.cor) as the morphology module reads it, on each kind of display: its outlines placed
// on the screen, then the organ under every point of a grid looked up, as the pointer does.
#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "organ_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("APIVOL");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("organes.cor", data, size);
  for (const mach::Adapter display : FuzzDisplays)
    FuzzRun([display] {
      FuzzOpenKitGraphics(display);
      LoadOrgans("organes");
      for (int y = 0; y < 350; y += 25)
        for (int x = 0; x < 640; x += 40) OrganAt(x, y);
    });
  return 0;
}

// par_ab.dat as APIVOL and sociale read it at start, on each kind of display: the record, the
// display set-up its driver byte drives and the opening of graphics with that driver.
#include "config.h"
#include "display_setup.h"
#include "fuzz_machine.h"
#include "kit_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("APIVOL");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("par_ab.dat", data, size);
  for (const mach::Adapter display : FuzzDisplays)
    FuzzRun([display] {
      FuzzSetDisplay(display);
      DataPath.assign({});
      GraphMode = 0;
      ReadConfig(DataPath.view());
      SetupDisplay();
      OpenGraphics();
    });
  return 0;
}

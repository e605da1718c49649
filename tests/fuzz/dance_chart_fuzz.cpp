// enrond.bin as adapte reads it to draw the chart of the sixteen dances and save it as ronds.map, on
// the EGA/VGA display, with the par_ab.dat that the adaptation has just written.
#include "config_file.h"
#include "fuzz_machine.h"
#include "pictures.h"
#include "setup_state.h"

namespace {
uint8_t record[256];
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("adapte");
  record[3] = 3;  // the EGA driver
  FuzzWriteFile("par_ab.dat", record, sizeof record);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("enrond.bin", data, size);
  FuzzRun([] {
    DataPath.assign({});
    StartGraphics();
    MakeDanceChart();
  });
  return 0;
}

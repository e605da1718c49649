// A flight file as the modules play it: read into the path buffer, then the records at offset 0
// and at 139 (where the title screen's foragers start in a7p5.bin) played over their flower field
// until a click, two virtual seconds later, stops the show.
#include <cstring>

#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "flights.h"
#include "sprites.h"

namespace {
uint8_t buffer[3500];  // the path buffer of sociale, the largest of the package
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("APIVOL", "wait 2000\nclick left\n");
  PathBuffer = buffer;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("vol.bin", data, size);
  std::memset(buffer, 0, sizeof buffer);
  for (const uint16_t offset : {0, 139})
    FuzzRun([offset] {
      FuzzOpenKitGraphics(mach::Adapter::VGA);
      BuildSprites(1);
      LoadPathFile("vol.bin");
      PathOffset = offset;
      FlightCounter = 10;
      KeyStop = false;
      SetFlightDelay(160.0);
      PlayFlights({.pause = 3, .useDelay = true, .withField = true, .x0 = 1, .y0 = 1, .fx = 2.0, .fy = 1.75});
    });
  return 0;
}

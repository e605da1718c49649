// The dance recordings dirtout.bin as sociale reads and plays them: the file read into the path
// buffer, then the first, the straight-up, the last waggle dance and the round dance found back to
// back in it and played on the comb, as recorded and as built for a distance, until a click, half a virtual second later, stops each show.
#include <cstring>

#include "dance_model.h"
#include "dance_player.h"
#include "flights.h"
#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "kit_state.h"
#include "sprites.h"

namespace {
uint8_t buffer[DanceFileBytes];
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("sociale", "wait 500\nclick left\n");
  PathBuffer = buffer;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("dirtout.bin", data, size);
  std::memset(buffer, 0, sizeof buffer);
  for (const uint8_t recording : {uint8_t{0}, uint8_t{4}, uint8_t{15}, RoundDance})
    FuzzRun([recording] {
      // A dance stopped by a fatal error leaves the built figure as the path buffer: a program
      // ends there, a fuzz run goes on with the file's buffer.
      PathBuffer = buffer;
      FuzzOpenKitGraphics(mach::Adapter::VGA);
      BuildSprites(0);
      LoadDancePaths();
      FlightCounter = 10;
      KeyStop = true;
      SetFlightDelay(TurnsFor(0.5));
      StepSize = FineStep;
      PlayRecordedDance(recording, 1, 1, XScale, YScale);
      PlayDance(recording, 3.0, 1, 1, XScale, YScale);
    });
  return 0;
}

// A screen image file as sociale reads it, on each kind of display: as ruche.map (the hive, sized for
// the display) and as ronds.map (the dance chart), each put on the screen where sociale shows it.
#include "display_setup.h"
#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "fuzz_reserved.h"
#include "screen_images.h"

namespace {
void ReadAndPut(const char* name, int x1, int y1, int x2, int y2) {
  BeginReading();
  ScreenImage picture = ReadScreenImage(name, x1, y1, x2, y2);
  EndReading();
  PutScreenImage(x1, y1, picture);
  ReleaseScreenImage(picture);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("sociale");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("ruche.map", data, size);
  FuzzWriteFile("ronds.map", data, size);
  for (const mach::Adapter display : FuzzDisplays) {
    RunReleasing([display] {
      FuzzOpenKitGraphics(display);
      ReadAndPut("ruche.map", ScaleX(1), ScaleY(117), ScaleX(274), ScaleY(325));
    });
    RunReleasing([display] {
      FuzzOpenKitGraphics(display);
      ReadAndPut("ronds.map", 200, 91, 313, 199);
    });
  }
  return 0;
}

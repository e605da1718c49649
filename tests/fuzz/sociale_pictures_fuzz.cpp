// The pictures ruche.map and ronds.map as sociale's start opens them (LoadPicture: checked for
// presence and size, with the clear stop, then read) and puts them on the screen, on each display.
#include "display_setup.h"
#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "fuzz_reserved.h"
#include "screen_images.h"
#include "sociale_files.h"

namespace {
void LoadAndPut(const char* name, int x, int y, int x1, int y1, int x2, int y2) {
  BeginReading();
  ScreenImage picture = LoadPicture(name, x1, y1, x2, y2);
  EndReading();
  PutScreenImage(x, y, picture);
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
  for (const mach::Adapter display : FuzzDisplays)
    RunReleasing([display] {
      FuzzOpenKitGraphics(display);
      LoadAndPut("ruche.map", 1, ScaleY(117), ScaleX(1), ScaleY(117), ScaleX(274), ScaleY(325));
      LoadAndPut("ronds.map", ScaleX(45), 17, 200, 91, 313, 199);
    });
  return 0;
}

// A console font of the machine (PSF 1 or 2, plain or gzip-compressed) read for both text heights.
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("APIVOL");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("font.psf", data, size);
  static mach::Font font;
  mach::LoadFont(FuzzDir() + "/font.psf", 8, font);
  mach::LoadFont(FuzzDir() + "/font.psf", 14, font);
  return 0;
}

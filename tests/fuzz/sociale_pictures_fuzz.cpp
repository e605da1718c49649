// The pictures ruche.map and ronds.map as sociale's start opens them (LoadPicture: checked for
// presence and size, with the clear stop, then read) and puts them on the screen, on each display.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "display_setup.h"
#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "screen_images.h"
#include "sociale_files.h"

// A picture cut short ends the program once its buffer is reserved; the buffers a run reserved and
// did not release are released after it, as the end of the program would.
namespace {
bool reading = false;
std::vector<void*> reserved;
}  // namespace

void* operator new[](size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (reading) reserved.push_back(p);
  return p;
}
void operator delete[](void* p) noexcept {
  const auto it = std::find(reserved.begin(), reserved.end(), p);
  if (it != reserved.end()) reserved.erase(it);
  std::free(p);
}
void operator delete[](void* p, size_t) noexcept { operator delete[](p); }

namespace {
void LoadAndPut(const char* name, int x, int y, int x1, int y1, int x2, int y2) {
  reading = true;
  ScreenImage picture = LoadPicture(name, x1, y1, x2, y2);
  reading = false;
  PutScreenImage(x, y, picture);
  ReleaseScreenImage(picture);
}

template <class Body>
void Run(Body&& body) {
  FuzzRun(body);
  reading = false;
  for (void* p : reserved) std::free(p);
  reserved.clear();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("sociale");
  reserved.reserve(16);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("ruche.map", data, size);
  FuzzWriteFile("ronds.map", data, size);
  for (const mach::Adapter display : FuzzDisplays)
    Run([display] {
      FuzzOpenKitGraphics(display);
      LoadAndPut("ruche.map", 1, ScaleY(117), ScaleX(1), ScaleY(117), ScaleX(274), ScaleY(325));
      LoadAndPut("ronds.map", ScaleX(45), 17, 200, 91, 313, 199);
    });
  return 0;
}

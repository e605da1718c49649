// A screen image file as sociale reads it, on each kind of display: as ruche.map (the hive, sized for
// the display) and as ronds.map (the dance chart), each put on the screen where sociale shows it.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "display_setup.h"
#include "fuzz_kit.h"
#include "fuzz_machine.h"
#include "screen_images.h"

// The image buffer is reserved before the read, and a file cut short ends the program there: sociale
// leaves it to the end of the program, as all its heap. Here the program goes on with the next input,
// so the buffers that a run reserved and did not release are released after it.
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
void ReadAndPut(const char* name, int x1, int y1, int x2, int y2) {
  reading = true;
  ScreenImage picture = ReadScreenImage(name, x1, y1, x2, y2);
  reading = false;
  PutScreenImage(x1, y1, picture);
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
  for (const mach::Adapter display : FuzzDisplays) {
    Run([display] {
      FuzzOpenKitGraphics(display);
      ReadAndPut("ruche.map", ScaleX(1), ScaleY(117), ScaleX(274), ScaleY(325));
    });
    Run([display] {
      FuzzOpenKitGraphics(display);
      ReadAndPut("ronds.map", 200, 91, 313, 199);
    });
  }
  return 0;
}

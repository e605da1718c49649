/*
 * Brings up one machine for the whole test program, opens graphics modes on it and reads the
 * screen back. The output directory's name doubles as the mark that the machine runs, so later
 * starts return at once. Pictures go through GetPixel, while the colour count reads display memory
 * directly, where rows are MaxWidth apart.
 */
#include "graphics_fixture.h"

#include <cstdlib>

#include "harness.h"

namespace graphtest {

namespace {
std::string outDir;
}

void StartMachine() {
  if (!outDir.empty()) return;
  outDir = harness::TempDir("graphics");
  // Settings are read when the machine starts.
  setenv("APIVOL_OUT", outDir.c_str(), 1);
  setenv("APIVOL_SCREEN", "headless", 1);
  setenv("APIVOL_CLOCK", "virtual", 1);
  setenv("APIVOL_SOUND", "0", 1);
  mach::MachineStart("graphics_test");
}

const std::string& OutDir() { return outDir; }

void Open(mach::Adapter adapter, int16_t driver, int16_t mode) {
  StartMachine();
  mach::M().settings.adapter = adapter;
  // InitGraph writes to its arguments, so it gets copies and the message keeps the requested
  // values.
  int16_t d = driver, m = mode;
  InitGraph(d, m, "");
  ASSERT_EQ(GraphResult(), grOk) << "driver " << driver << " mode " << mode;
}

std::string Area(int x, int y, int w, int h) {
  const int max = GetMaxColor();
  std::string out;
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      const int p = GetPixel(x + c, y + r);
      out += p == 0 ? '.' : p == max ? '#' : "0123456789abcdef"[p & 15];
    }
    out += '\n';
  }
  return out;
}

int CountColour(uint8_t colour) {
  const mach::Display& d = mach::M().display;
  int n = 0;
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) n += d.vram[y * mach::MaxWidth + x] == colour;
  return n;
}

}  // namespace graphtest

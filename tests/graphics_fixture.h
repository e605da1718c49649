// What the graphics tests share: the machine of the test program, opening a mode, and pictures of
// small screen areas as text.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "graph.h"
#include "private/machine_services.h"

namespace graphtest {

struct ModeCase {
  const char* name;
  mach::Adapter adapter;
  int16_t driver, mode;
};

// Every mode the package draws in.
inline constexpr ModeCase AllModes[] = {
    {"VGA", mach::Adapter::VGA, VGA, VGAHi},
    {"EGA", mach::Adapter::EGA, EGA, EGAHi},
    {"CGA1", mach::Adapter::CGA, CGA, CGAC1},
    {"CGA4", mach::Adapter::CGA, CGA, CGAHi},
    {"Hercules", mach::Adapter::Hercules, HercMono, HercMonoHi},
};

// Starts the machine once for the whole test program, tracing into OutDir().
void StartMachine();
const std::string& OutDir();

// Opens graphics as on the given adapter; the test fails when InitGraph does.
void Open(mach::Adapter adapter, int16_t driver, int16_t mode);
inline void Open(const ModeCase& m) { Open(m.adapter, m.driver, m.mode); }
inline void OpenEga() { Open(mach::Adapter::EGA, EGA, EGAHi); }

// The pixels of a w x h area, a row a line: '.' for 0, '#' for the mode's highest colour, else the
// value as a hexadecimal digit.
std::string Area(int x, int y, int w, int h);

// Number of pixels of the screen in the given colour.
int CountColour(uint8_t colour);

// A test that starts from the machine and the EGA screen, cleared.
class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    StartMachine();
    OpenEga();
  }
  void TearDown() override { CloseGraph(); }
};

}  // namespace graphtest

// The display adapter's modes: the text screen and the graphics modes of each driver.
#include <cstring>
#include <string>

#include "private/machine_services.h"

namespace mach {

namespace {
struct ModeInfo {
  int16_t driver, mode, width, height;
  uint8_t colours;
  uint8_t rgb[4];  // palette of the 2- and 4-colour modes (EGA index of each pixel value)
};

constexpr ModeInfo Modes[] = {
    {1, 0, 320, 200, 4, {0, 10, 12, 14}},  // CGA C0: light green, light red, yellow
    {1, 1, 320, 200, 4, {0, 11, 13, 15}},  // CGA C1: light cyan, light magenta, white
    {1, 2, 320, 200, 4, {0, 2, 4, 6}},     // CGA C2: green, red, brown
    {1, 3, 320, 200, 4, {0, 3, 5, 7}},     // CGA C3: cyan, magenta, light grey
    {1, 4, 640, 200, 2, {0, 15, 0, 0}},    // CGA high resolution
    {3, 0, 640, 200, 16, {}},              // EGA low
    {3, 1, 640, 350, 16, {}},              // EGA high
    {7, 0, 720, 348, 2, {0, 15, 0, 0}},    // Hercules
    {9, 0, 640, 200, 16, {}},              // VGA low
    {9, 1, 640, 350, 16, {}},              // VGA medium
    {9, 2, 640, 480, 16, {}},              // VGA high
};

const ModeInfo* FindMode(int16_t driver, int16_t mode) {
  for (const auto& m : Modes)
    if (m.driver == driver && m.mode == mode) return &m;
  return nullptr;
}
}  // namespace

void DisplayTouched() { ++M().display.generation; }

void SetTextMode() {
  Display& d = M().display;
  d.graphics = false;
  d.driver = 0;
  d.mode = 0;
  d.width = 640;
  d.height = 350;
  d.colours = 16;
  for (int i = 0; i < 16; ++i) d.rgbIndex[i] = static_cast<uint8_t>(i);
  d.textAttr = 0x07;
  for (auto& row : d.text)
    for (auto& c : row) c = Cell{' ', 0x07};
  d.cursorX = 1;
  d.cursorY = 1;
  DisplayTouched();
  Trace("mode", "text");
}

bool SetGraphicsMode(int16_t driver, int16_t mode) {
  const ModeInfo* m = FindMode(driver, mode);
  if (!m) return false;
  Display& d = M().display;
  d.graphics = true;
  d.driver = driver;
  d.mode = mode;
  d.width = m->width;
  d.height = m->height;
  d.colours = m->colours;
  for (int i = 0; i < 16; ++i)
    d.rgbIndex[i] = m->colours == 16 ? static_cast<uint8_t>(i) : m->rgb[i % m->colours];
  std::memset(d.vram, 0, sizeof d.vram);
  DisplayTouched();
  Trace("mode", "graphics " + std::to_string(driver) + " " + std::to_string(mode) + " " +
                    std::to_string(m->width) + "x" + std::to_string(m->height));
  return true;
}

}  // namespace mach

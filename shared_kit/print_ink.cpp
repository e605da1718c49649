// The ink of a screen hard copy: fills tinted, marks solid.
#include "print_ink.h"

#include <array>
#include <cstddef>

namespace {

constexpr int Colours = 16;
constexpr int HalfWidth = 8, HalfHeight = 4;  // the 17 x 9 pixels round a pixel
constexpr int Window = (2 * HalfWidth + 1) * (2 * HalfHeight + 1);

// One dot in eight, staggered from one dotted row to the next.
bool Tint(int x, int y) { return y % 2 == 0 && (x + 2 * ((y / 2) % 2)) % 4 == 0; }

// For each pixel, the colour of the filled area it stands on, 0 for none. Pixels beyond the screen
// count as black. The window's counts slide: a column's counts over the window's rows, then a row's
// over the window's columns.
std::vector<uint8_t> FillsOf(const std::vector<uint8_t>& colours, int width, int height) {
  const int padded = width + 2 * HalfWidth;
  std::vector<std::array<int, Colours>> column(static_cast<size_t>(padded));
  auto colourAt = [&](int x, int y) -> int {
    if (x < 0 || x >= width || y < 0 || y >= height) return 0;
    return colours[static_cast<size_t>(y) * width + x] & (Colours - 1);
  };
  auto addRow = [&](int y, int step) {
    for (int px = 0; px < padded; ++px) column[px][colourAt(px - HalfWidth, y)] += step;
  };
  for (int y = -HalfHeight - 1; y < HalfHeight; ++y) addRow(y, 1);

  std::vector<uint8_t> fills(colours.size(), 0);
  for (int y = 0; y < height; ++y) {
    addRow(y + HalfHeight, 1);
    addRow(y - HalfHeight - 1, -1);
    std::array<int, Colours> counts{};
    for (int px = 0; px < 2 * HalfWidth; ++px)
      for (int c = 0; c < Colours; ++c) counts[c] += column[px][c];
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < Colours; ++c) counts[c] += column[x + 2 * HalfWidth][c];
      int most = 1;
      for (int c = 2; c < Colours; ++c)
        if (counts[c] > counts[most]) most = c;
      const int others = Window - counts[0] - counts[most];
      if (counts[most] > counts[0] && (4 * counts[most] > 3 * Window || (4 * counts[most] > Window && others > 0)))
        fills[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(most);
      for (int c = 0; c < Colours; ++c) counts[c] -= column[x][c];
    }
  }
  return fills;
}

}  // namespace

std::vector<uint8_t> InkOf(const std::vector<uint8_t>& colours, int width, int height) {
  const std::vector<uint8_t> fills = FillsOf(colours, width, height);
  auto at = [&](int x, int y) { return static_cast<size_t>(y) * width + x; };
  auto inside = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
  auto background = [&](int x, int y) { return inside(x, y) && colours[at(x, y)] == 0 && fills[at(x, y)] == 0; };
  // The solid ink first: marks, and the edges of fills against the black screen.
  std::vector<uint8_t> ink(colours.size(), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t c = colours[at(x, y)] & (Colours - 1), fill = fills[at(x, y)];
      if (fill == 0) ink[at(x, y)] = c != 0;
      else if (c != fill) ink[at(x, y)] = 1;
      else ink[at(x, y)] = background(x - 1, y) || background(x + 1, y) || background(x, y - 1) || background(x, y + 1);
    }
  // Then the tint of the fills, kept one pixel away from every solid dot, so that letters stand clear.
  std::vector<uint8_t> tinted = ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (ink[at(x, y)] || fills[at(x, y)] == 0 || (colours[at(x, y)] & (Colours - 1)) != fills[at(x, y)] || !Tint(x, y))
        continue;
      bool clear = true;
      for (int dy = -1; dy <= 1 && clear; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (inside(x + dx, y + dy) && ink[at(x + dx, y + dy)]) clear = false;
      tinted[at(x, y)] = clear;
    }
  return tinted;
}

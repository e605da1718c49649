// FloodFill: the region around a seed, bounded by a border colour, filled with the fill style.
//
// The region is first found on the picture as it stands (a span fill over a mask of the pixels
// reached, with an explicit stack), then painted. Finding it never looks at what the painting
// writes, so a fill colour equal to the border, a region already in the fill colour or a pattern
// with holes all end the same way: every pixel of the region is painted once.
#include <algorithm>
#include <cstring>
#include <vector>

#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

namespace {
uint8_t reached[mach::MaxWidth * mach::MaxHeight];

struct Seed {
  int16_t x, y;
};

bool Open(int x, int y, uint8_t border) {
  return !reached[y * mach::MaxWidth + x] && Row(y)[x] != border;
}

// Pushes the start of each run of open pixels of row y between left and right.
void PushRuns(std::vector<Seed>& stack, int y, int left, int right, uint8_t border) {
  if (y < 0 || y >= Height()) return;
  bool inRun = false;
  for (int x = left; x <= right; ++x) {
    const bool open = Open(x, y, border);
    if (open && !inRun) stack.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    inRun = open;
  }
}
}  // namespace

void FloodFill(int x, int y, uint16_t borderColour) {
  if (!GraphicsOpen() || !OnScreen(x, y)) return;
  const uint8_t border = Ink(borderColour);
  if (Row(y)[x] == border) return;
  const int w = Width(), h = Height();
  for (int r = 0; r < h; ++r) std::memset(reached + r * mach::MaxWidth, 0, static_cast<size_t>(w));

  std::vector<Seed> stack;
  stack.reserve(1024);
  stack.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  int top = y, bottom = y;
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    if (!Open(s.x, s.y, border)) continue;
    int left = s.x, right = s.x;
    while (left > 0 && Open(left - 1, s.y, border)) --left;
    while (right < w - 1 && Open(right + 1, s.y, border)) ++right;
    std::memset(reached + s.y * mach::MaxWidth + left, 1, static_cast<size_t>(right - left + 1));
    top = std::min(top, static_cast<int>(s.y));
    bottom = std::max(bottom, static_cast<int>(s.y));
    PushRuns(stack, s.y - 1, left, right, border);
    PushRuns(stack, s.y + 1, left, right, border);
  }

  for (int r = top; r <= bottom; ++r) {
    const uint8_t* mask = reached + r * mach::MaxWidth;
    for (int c = 0; c < w;) {
      if (!mask[c]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < w && mask[c]) ++c;
      FillSpan(r, start, c - 1);
    }
  }
  mach::DisplayTouched();
}

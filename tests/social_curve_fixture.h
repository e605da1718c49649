// What the tests of the curve, observation and sentence screens share: script lines that move a menu,
// and readings of the snapshots (colours in an area, the bee that dances on the comb, the flower mark).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"

namespace curvetest {

// The colours of the snapshots (EGA palette).
constexpr uint32_t Black = 0x000000, Blue = 0x0000AA, LightCyan = 0x55FFFF, LightRed = 0xFF5555,
                   Yellow = 0xFFFF55, White = 0xFFFFFF;

// Pixels of colour `rgb` in the rectangle x1..x2, y1..y2 (inclusive).
int CountColour(const harness::Run::Picture& p, uint32_t rgb, int x1, int y1, int x2, int y2);

// Script lines that move a menu's selection from item `from` to item `to` and choose it.
std::string MenuKeys(int from, int to);

// Script lines that snap `count` pictures NAME0, NAME1, ... `everyMs` apart.
std::string SnapSeries(const std::string& name, int count, int everyMs);
// The width and height (in pixels) of the area of the comb where the series differs from the picture
// `still` taken before the dance: the extent of the bee's path.
struct DanceArea {
  int width, height;
};
DanceArea DanceExtent(const harness::Run& run, const std::string& still, const std::string& name, int count);

// The point (x, y) where the flower mark (glyph 32 of figabz.bin, light red) stands in the area
// x1..x2, y1..y2 of the picture: its image is drawn at (x - 4, y - 4). (-1, -1) when it is not there.
struct Spot {
  int x = -1, y = -1;
};
Spot FindFlowerMark(const harness::Run::Picture& p, int x1, int y1, int x2, int y2);

// A text written with OutTextXY, as the trace records it (screen position, width in pixels of the
// 8 x 8 font).
struct TextLine {
  int x, y, w;
  std::string text;
  std::vector<bool> blank;  // per character: a space, which leaves no ink
};
// The texts of trace lines from..to-1 (the blank ones left out).
std::vector<TextLine> TextsBetween(const harness::Run& run, int from, int to);
// The first character of `line` with no ink (no pixel other than black) in its 8 x 8 cell of the
// picture, that is covered by something drawn later; -1 when every letter shows.
int CoveredLetter(const harness::Run::Picture& p, const TextLine& line);

// Index of the first trace line from `from` on whose event is `event` and whose last field contains
// `text`; -1 when none.
int FindLine(const harness::Run& run, const std::string& event, const std::string& text, int from = 0);

}  // namespace curvetest

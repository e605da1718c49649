// An ESC/P dot-matrix page: the commands of the printer stream turned into dots on paper.
#include <algorithm>

#include "private/printer.h"

namespace printer {

namespace {

// The count tells Feed how many bytes to swallow before Execute runs; at most 2.
int ParametersOf(uint8_t command) {
  switch (command) {
    case '@': case '2': case '0': return 0;
    case 'K': case 'L': case 'Y': case 'Z': return 2;
    default: return 1;  // '3', 'A', 'J' and the commands not understood
  }
}

// Width of a bit-image column in 1/240 inch for the bit-image commands, 0 for other commands.
int ColumnStepOf(uint8_t command) {
  switch (command) {
    case 'K': return 4;
    case 'L': case 'Y': return 2;
    case 'Z': return 1;
    default: return 0;
  }
}

// Converts the head position to dots, 120 an inch across and 72 down: x240 = 24 and y216 = 36 give
// x = 12 and top = 12. The highest bit is the top pin.
void PutColumn(Page& p, uint8_t bits) {
  const int x = p.x240 / 2;
  if (x >= PageWidth) return;
  const int top = p.y216 / 3;
  for (int pin = 0; pin < 8; ++pin) {
    if (!(bits & (0x80 >> pin))) continue;
    const int row = top + pin;
    if (row >= PageMaxHeight) return;
    // Rows are added only when a dot needs them; the fixed row width keeps earlier dots in place.
    if (row >= p.rows) {
      p.rows = row + 1;
      p.dots.resize(static_cast<size_t>(p.rows) * PageWidth, 0);
    }
    p.dots[static_cast<size_t>(row) * PageWidth + x] = 1;
  }
}

Fed Execute(Page& p) {
  p.escape = 0;
  const uint8_t n = p.params[0];
  switch (p.command) {
    case '@': return Fed::Reset;
    case '3': p.spacing216 = n; break;
    // n/72 inch in 1/216 units: n = 12 gives 36, the same spacing as '2'.
    case 'A': p.spacing216 = 3 * n; break;
    case '2': p.spacing216 = 36; break;
    case '0': p.spacing216 = 27; break;
    case 'J': p.y216 += n; break;
    default:
      if (const int step = ColumnStepOf(p.command)) {
        p.columnStep = step;
        // Low byte first: parameters 64 and 1 announce 64 + 256 = 320 columns.
        p.imageLeft = p.params[0] + 256u * p.params[1];
      }
  }
  p.used = true;
  return Fed::Byte;
}

}  // namespace

// Image data is tested first because its bytes may take any value, 27 and 13 included. Otherwise
// escape selects the step: 0 plain text, 1 command byte expected, 2 parameters being collected.
Fed Feed(Page& p, uint8_t byte) {
  if (p.imageLeft) {
    PutColumn(p, byte);
    p.x240 += p.columnStep;
    --p.imageLeft;
    return Fed::Byte;
  }
  if (p.escape == 1) {
    p.command = byte;
    p.paramsWanted = ParametersOf(byte);
    p.paramsHeld = 0;
    if (p.paramsWanted == 0) return Execute(p);
    p.escape = 2;
    return Fed::Byte;
  }
  if (p.escape == 2) {
    p.params[p.paramsHeld++] = byte;
    return p.paramsHeld == p.paramsWanted ? Execute(p) : Fed::Byte;
  }
  switch (byte) {
    case 27: p.escape = 1; return Fed::Byte;
    case 13: p.x240 = 0; break;
    case 10: p.y216 += p.spacing216; break;
    default:
      // A printable character only moves the head by 24/240 inch; no glyph is drawn.
      if (byte >= 32) p.x240 += 24;
  }
  p.used = true;
  return Fed::Byte;
}

// dots may cover fewer rows than the picture, but both use PageWidth, so index i is the same pixel
// in each and the remainder stays white.
std::vector<uint32_t> PagePicture(const Page& p, int& width, int& height) {
  width = PageWidth;
  height = std::max(PageHeight, p.rows);
  std::vector<uint32_t> rgb(static_cast<size_t>(width) * height, 0xFFFFFF);
  for (size_t i = 0; i < p.dots.size(); ++i)
    if (p.dots[i]) rgb[i] = 0x000000;
  return rgb;
}

}  // namespace printer

// Text in the 8 x 8 bitmap font: OutTextXY, TextWidth, TextHeight.
//
// Characters are code page 437 bytes, drawn in the current colour over the picture as it is (the
// background shows between the strokes), each font pixel as a square of the character size. As with
// the bitmap font of the BGI, a character that would not lie wholly on the screen is left out.
#include <string>

#include "cp437.h"
#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

namespace {
constexpr int Cell = 8;

void FillSquare(int x, int y, int size, uint8_t ink) {
  for (int r = 0; r < size; ++r) {
    uint8_t* row = Row(y + r);
    for (int c = 0; c < size; ++c) row[x + c] = ink;
  }
}

// One character whose cell (Cell * size square) has its top left corner at (x, y). Upright text reads
// from left to right; vertical text is turned a quarter turn counter-clockwise and reads upwards.
void DrawChar(uint8_t ch, int x, int y, int size, bool vertical, uint8_t ink) {
  const int extent = Cell * size;
  if (x < 0 || y < 0 || x + extent > Width() || y + extent > Height()) return;
  const uint8_t* glyph = mach::Font8().glyph[ch];
  for (int r = 0; r < Cell; ++r)
    for (int c = 0; c < Cell; ++c) {
      if (!(glyph[r] & (0x80 >> c))) continue;
      if (vertical) FillSquare(x + r * size, y + (Cell - 1 - c) * size, size, ink);
      else FillSquare(x + c * size, y + r * size, size, ink);
    }
}
}  // namespace

int16_t TextWidth(std::string_view text) { return static_cast<int16_t>(text.size() * Cell * state.textSize); }
int16_t TextHeight(std::string_view) { return static_cast<int16_t>(Cell * state.textSize); }

// (x, y) is the top left corner of the text; vertical text stands on its bottom left corner
// (x, y + TextWidth - 1) and goes up to y.
void OutTextXY(int x, int y, std::string_view text) {
  mach::NoteShownText(text);
  const uint8_t ink = Ink(state.colour);
  mach::Trace("text", std::to_string(x) + "\t" + std::to_string(y) + "\t" + std::to_string(ink) + "\t" +
                          cp437::ToUtf8Symbols(text));
  if (!GraphicsOpen()) return;
  x = Clamp16(x);
  y = Clamp16(y);
  const int size = state.textSize, extent = Cell * size, n = static_cast<int>(text.size());
  const bool vertical = state.textDirection == VertDir;
  for (int i = 0; i < n; ++i) {
    const auto ch = static_cast<uint8_t>(text[i]);
    if (vertical) DrawChar(ch, x, y + (n - 1 - i) * extent, size, true, ink);
    else DrawChar(ch, x + i * extent, y, size, false, ink);
  }
  mach::DisplayTouched();
}

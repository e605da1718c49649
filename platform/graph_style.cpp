// Setting the drawing style: colour, background, fill, line and text style.
#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

namespace {
// The 16-bit patterns of the predefined line styles, the leftmost pixel in the high bit.
constexpr uint16_t LinePatterns[4] = {
    0xFFFF,  // SolidLn
    0xCCCC,  // DottedLn: two on, two off
    0xFC78,  // CenterLn: long dash, gap, short dash, gap
    0xF8F8,  // DashedLn: five on, three off
};
constexpr uint16_t MaxCharSize = 10;
}  // namespace

void SetColor(uint16_t colour) { state.colour = colour; }
uint16_t GetColor() { return state.colour; }

// The background is pixel value 0: its colour is palette entry 0 (the two-colour modes have a fixed
// background).
void SetBkColor(uint16_t colour) {
  mach::Display& d = Screen();
  if (!d.graphics || d.colours == 2) return;
  d.rgbIndex[0] = static_cast<uint8_t>(colour & 15);
  mach::DisplayTouched();
}

void SetFillStyle(uint16_t pattern, uint16_t colour) {
  if (pattern > CloseDotFill) {
    state.result = grError;
    return;
  }
  state.fillPattern = pattern;
  state.fillColour = colour;
}

void SetLineStyle(uint16_t style, uint16_t pattern, uint16_t thickness) {
  if (style > UserBitLn || (thickness != NormWidth && thickness != ThickWidth)) {
    state.result = grError;
    return;
  }
  state.linePattern = style == UserBitLn ? pattern : LinePatterns[style];
  state.thickness = thickness;
}

// The machine carries the 8 x 8 bitmap font only.
void SetTextStyle(uint16_t font, uint16_t direction, uint16_t charSize) {
  if (font != DefaultFont) {
    state.result = grFontNotFound;
    return;
  }
  state.textDirection = direction == VertDir ? VertDir : HorizDir;
  state.textSize = charSize == 0 ? 1 : charSize > MaxCharSize ? MaxCharSize : charSize;
}

// Drawing a boxed one-line text.
#include "text_boxes.h"

#include "graph.h"
#include "hot_zones.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"

namespace {
// Where the text starts on the screen.
void TextStart(int x, int y, int w, bool centred, int& sx, int& sy) {
  // Centring ignores x. Otherwise the 3 is scaled with x while the frame's margin stays 3 pixels:
  // x = 10 at XScale 2 gives sx = 26 and a frame from 23.
  sx = centred ? static_cast<int>(Round((GetMaxX() - w) / 2.0)) : static_cast<int>(Round((x + 3) * XScale));
  sy = static_cast<int>(Round((y + 3) * YScale));
}
}  // namespace

BoxArea TextBoxArea(int x, int y, std::string_view text, bool shadow, bool centred) {
  const int w = TextWidth(text);
  int sx = 0, sy = 0;
  TextStart(x, y, w, centred, sx, sy);
  // These corners repeat the bars of DrawTextBox, so a change to its margins must be made here
  // too.
  return shadow ? BoxArea{sx - 3, sy - 3, sx + w + 6, sy + 12} : BoxArea{sx - 3, sy - 3, sx + w + 3, sy + 10};
}

void DrawTextBox(int x, int y, std::string_view text, uint8_t textClr, uint8_t fillClr, uint8_t frameClr,
                 bool shadow, bool centred) {
  const int w = TextWidth(text);
  int sx = 0, sy = 0;
  TextStart(x, y, w, centred, sx, sy);
  // The shadow goes first: the box then covers all but 3 columns at its right and 2 rows below.
  if (shadow) {
    SetFillStyle(SolidFill, ClrWhite);
    Bar(sx, sy, sx + w + 6, sy + 12);
  }
  SetFillStyle(SolidFill, fillClr);
  Bar(sx - 3, sy - 3, sx + w + 3, sy + 10);
  SetColor(textClr);
  DrawMarkedText(sx, sy, text);
  // A text without '(' skips this rebuild.
  if (text.find('(') != std::string_view::npos) BuildHotZones(sx, sy, ShownText(text));
  SetColor(frameClr);
  Rectangle(sx - 3, sy - 3, sx + w + 3, sy + 10);
}

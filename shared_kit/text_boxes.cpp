// Drawing a boxed one-line text.
#include "text_boxes.h"

#include "graph.h"
#include "hot_zones.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"

void DrawTextBox(int x, int y, std::string_view text, uint8_t textClr, uint8_t fillClr, uint8_t frameClr,
                 bool shadow, bool centred) {
  int sx = static_cast<int>(Round((x + 3) * XScale));
  const int sy = static_cast<int>(Round((y + 3) * YScale));
  const int w = TextWidth(text);
  // Centring works in screen pixels and replaces the scaled x; y still comes from the design
  // position.
  if (centred) sx = static_cast<int>(Round((GetMaxX() - w) / 2.0));
  if (shadow) {
    SetFillStyle(SolidFill, ClrWhite);
    // Drawn first, because the box then covers all but a strip 3 pixels wide at the right and 2
    // high below.
    Bar(sx, sy, sx + w + 6, sy + 12);
  }
  SetFillStyle(SolidFill, fillClr);
  Bar(sx - 3, sy - 3, sx + w + 3, sy + 10);
  SetColor(textClr);
  DrawMarkedText(sx, sy, text);
  // A text without '(' leaves the zones of an earlier box in force.
  if (text.find('(') != std::string_view::npos) BuildHotZones(sx, sy, ShownText(text));
  SetColor(frameClr);
  Rectangle(sx - 3, sy - 3, sx + w + 3, sy + 10);
}

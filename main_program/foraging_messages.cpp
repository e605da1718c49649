// Counted verdict messages.
#include "foraging_messages.h"

#include <string>

#include "background_stack.h"
#include "cp437.h"
#include "crt.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"

// Shows the verdict panels and keeps their counts in ForagingState. ShowCountedMessage raises the
// family's counter, has CountLine word it when asked, and passes PanelSelection through
// SelectionFor.
std::string CountLine(uint8_t count) {
  return "(C'est la " + std::to_string(count) + std::string(count == 1 ? "ère fois) "_cp : "ème fois) "_cp);
}

namespace {

// The panel stands at design 120, 150, right of the hive; where it would cover the bee that the
// verdict speaks of, lower (its foot still above the key line's box on CGA's 200 rows), or where the
// bee is low too, higher (the field's top).
constexpr int PanelRows[] = {150, 245, 45};

bool CoversTheBee(const PanelBox& b, const ForagingState& s) {
  const int x = static_cast<int>(Round(s.BeeX * XScale)), y = static_cast<int>(Round(s.BeeY * YScale));
  constexpr int Margin = 6;  // the bee's glyph reaches 4 pixels round its point
  return x + Margin >= b.left && x - Margin <= b.right && y + Margin >= b.top && y - Margin <= b.bottom;
}

}  // namespace

void ShowCountedMessage(ForagingState& s, const CountedMessage& m) {
  FlushKeys();
  uint8_t& counter = s.MessageCounters[m.counter - 1];
  ++counter;
  const PanelText text = MakePanelText({m.line1, m.line2, m.withCount ? CountLine(counter) : std::string()});
  // Only the return to the hive has a 'D' as its fourth character: that panel passes by itself.
  const bool passing = m.line1.size() >= 4 && m.line1[3] == 'D';
  PanelStyle style{.centre = true, .x = 120, .y = 150, .titleClr = ClrWhite, .itemClr = ClrWhite,
                   .fillClr = ClrRed, .selected = s.PanelSelection, .saveBg = true,
                   .centreLines = true, .interactive = !passing, .restoreBg = !passing};
  for (const int y : PanelRows) {
    style.y = y;
    if (!CoversTheBee(PanelBoxOf(text, style), s)) break;
  }
  s.PanelSelection = RunPanel(text, style);
  if (passing) {
    Delay(1000);
    RestoreBackground();
  }
  LastKey = 0;
}

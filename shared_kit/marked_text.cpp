// Drawing a line with its colour markers.
#include "marked_text.h"

#include <cstdint>

#include "graph.h"
#include "kit_state.h"

namespace {
void RemoveFirst(std::string& s, char c) {
  const size_t at = s.find(c);
  if (at != std::string::npos) s.erase(at, 1);
}
bool Has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
}  // namespace

std::string ShownText(std::string_view text) {
  std::string s(text);
  RemoveFirst(s, GreyMarker);
  RemoveFirst(s, NoRedMarker);
  return s;
}

void DrawMarkedText(int x, int y, std::string_view text) {
  const uint16_t colour = GetColor();
  const std::string shown = ShownText(text);
  // A display of two colours has no grey: there it would be the ink whatever lies under the line, so
  // the inverse item of a menu (fill colour on an ink bar) would vanish. The line keeps the caller's
  // colour instead.
  if (Has(text, {&GreyMarker, 1}) && GetMaxColor() > 1) SetColor(7);
  if (!Has(text, {&NoRedMarker, 1}) && Has(shown, "QUITTER")) SetColor(ClrLightRed);
  OutTextXY(x, y, shown);
  SetColor(colour);
}

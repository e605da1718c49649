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

void DrawMarkedText(int x, int y, std::string_view text, bool chosen) {
  const uint16_t colour = GetColor();
  const std::string shown = ShownText(text);
  // On CGA and Hercules grey and light red are the ink itself. A line that the caller draws in the
  // background colour 0 there (the chosen item of a menu, on its ink bar) keeps it, or it would vanish
  // into the bar.
  const bool markersShow = colour != 0 || GetMaxColor() >= 15;
  // On the sixteen colours the bright bar of a chosen item takes the dark shade of the marker's
  // colour: grey and light red hardly read on yellow or white, dark grey and red do.
  const bool dark = chosen && GetMaxColor() >= 15;
  if (markersShow && Has(text, {&GreyMarker, 1})) SetColor(dark ? 8 : 7);
  if (markersShow && !Has(text, {&NoRedMarker, 1}) && Has(shown, "QUITTER")) SetColor(dark ? ClrRed : ClrLightRed);
  OutTextXY(x, y, shown);
  SetColor(colour);
}

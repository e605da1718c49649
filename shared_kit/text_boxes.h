// Boxed one-line texts: key hints, notices, counters. Their bracketed words become mouse targets.
#pragma once
#include <cstdint>
#include <string_view>

// Text in a filled, framed box at design position x, y (or centred across the screen), with an
// optional white shadow; a text holding '(' rebuilds HotZones.
void DrawTextBox(int x, int y, std::string_view text, uint8_t textClr, uint8_t fillClr, uint8_t frameClr,
                 bool shadow, bool centred);

// The screen pixels such a box covers, its shadow included (inclusive corners).
struct BoxArea {
  int x1, y1, x2, y2;
  bool Meets(const BoxArea& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};
BoxArea TextBoxArea(int x, int y, std::string_view text, bool shadow, bool centred);

// Lines of text that carry colour markers: 0xEE draws the line grey, 0xE3 keeps a line containing
// "QUITTER" from being drawn in light red. Markers are never drawn.
#pragma once
#include <string>
#include <string_view>

constexpr char GreyMarker = '\xEE';
constexpr char NoRedMarker = '\xE3';

// The text as it is drawn: the first 0xEE and the first 0xE3 taken out.
std::string ShownText(std::string_view text);
// Draws the text at screen pixel x, y in the current colour, or in grey or light red as its markers
// say (on CGA and Hercules a line drawn in colour 0 keeps it); the current colour is kept. A chosen
// item, on its bright bar, takes dark grey or red instead on the sixteen-colour displays.
void DrawMarkedText(int x, int y, std::string_view text, bool chosen = false);

// Mouse targets made of the bracketed words of a boxed text: a click on "(ESC)-quitter" acts as ESC.
#pragma once
#include <cstdint>
#include <string_view>

// Rebuilds HotZones for a text drawn at screen pixel x, y (the text as drawn, markers taken out). Each
// '(' opens a zone that runs to the first space after its ')' (or to the end of the text); the zone
// answers 13 when its brackets hold "ENTREE", else 27 when they hold "ESC", else the character after
// the '('. Groups beyond the tenth get no zone.
void BuildHotZones(int x, int y, std::string_view shown);
// The key of the hot zone under MouseX, MouseY (the last one that matches), with a click; 0 when none.
uint8_t ZoneKeyAt();

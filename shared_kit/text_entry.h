// The one-line text entry of panels and exercises.
#pragma once
#include <cstdint>

#include "pstring.h"

// How a line is read, named at the call site: ReadText(x, y, s, {.single = true, .maxLen = 1}).
struct EntryStyle {
  bool single = false;      // one key ends the entry
  bool mouse = false;       // the pointer is shown and a click answers
  bool columnPick = false;  // a click picks the first digit of the BoxNumbers column clicked
  uint8_t maxLen = 255;     // characters at most
  bool numeric = false;     // only a number's characters (digits, sign, point, comma) are taken
};

// Reads a line of text at screen pixel x, y, echoing it upper-cased in the current colour under a
// blinking cursor, until ENTREE, ESC, the up or down arrow, 'S' when StopOnS is set, or after one key
// when single is set. Backspace and the left arrow delete. With mouse, the pointer is shown and a click
// answers: with columnPick the first digit of the BoxNumbers column clicked, otherwise 'O' when it is on
// or near the answer place. Sets LastKey (the ending key) and LastTypedKey (the last raw key or click
// answer); s receives the text. With numeric, any other key sounds a click and is not written
// (a key that ends the entry still ends it).
void ReadText(int x, int y, PString<255>& s, const EntryStyle& style);

// The flower mark (glyph 32) put on the terrain over the 8 x 8 pixels it hides, and taken off again.
#pragma once
#include <cstdint>

#include "sprites.h"

struct FlowerMark {
  uint8_t under[SpriteBytes] = {};
  int x = 0, y = 0;      // the flower point; the mark covers (x - 4, y - 4) to (x + 3, y + 3)
  bool saved = false;
};

// Saves the pixels under the mark at (x, y).
void SaveUnderMark(FlowerMark& mark, int x, int y);
// Saves the pixels under (x, y) and puts the mark there.
void PutFlowerMark(FlowerMark& mark, int x, int y);
// Puts the saved pixels back (the mark disappears).
void TakeFlowerMark(const FlowerMark& mark);

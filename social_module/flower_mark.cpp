// The flower mark on the terrain.
#include "flower_mark.h"

#include "graph.h"

// Keeps the pixels a mark hides in its FlowerMark, which holds one place, so TakeFlowerMark must
// come before the mark is put elsewhere.
void SaveUnderMark(FlowerMark& mark, int x, int y) {
  mark.x = x;
  mark.y = y;
  GetImage(x - 4, y - 4, x + 3, y + 3, mark.under);
  mark.saved = true;
}

void PutFlowerMark(FlowerMark& mark, int x, int y) {
  SaveUnderMark(mark, x, y);
  PutImage(x - 4, y - 4, Glyphs[32], NormalPut);
}

void TakeFlowerMark(const FlowerMark& mark) {
  if (mark.saved) PutImage(mark.x - 4, mark.y - 4, mark.under, NormalPut);
}

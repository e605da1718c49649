// Saved backgrounds of panels.
#include "background_stack.h"

#include "graph.h"
#include "kit_state.h"

namespace {
void Release(SavedBackground& entry) {
  delete[] entry.image;
  entry = SavedBackground{};
}
}  // namespace

void SaveBackground(int x1, int y1, int x2, int y2) {
  if (SavedCount > MaxSavedBackgrounds) SavedCount = MaxSavedBackgrounds;
  if (SavedCount == MaxSavedBackgrounds) {
    Release(SavedBackgrounds[0]);
    for (int i = 1; i < MaxSavedBackgrounds; ++i) SavedBackgrounds[i - 1] = SavedBackgrounds[i];
    SavedBackgrounds[MaxSavedBackgrounds - 1] = SavedBackground{};
    SavedCount = MaxSavedBackgrounds - 1;
  }
  SavedBackground& entry = SavedBackgrounds[SavedCount];
  // A slot above the depth may still hold an area forgotten by SavedCount := 0.
  Release(entry);
  entry.size = ImageSize(x1, y1, x2, y2);
  // An area too large for an image buffer (size 0) keeps its place on the stack but is not saved.
  if (entry.size != 0) {
    entry.image = new uint8_t[entry.size];
    GetImage(x1, y1, x2, y2, entry.image);
  }
  entry.x = static_cast<int16_t>(x1);
  entry.y = static_cast<int16_t>(y1);
  ++SavedCount;
}

void RestoreBackground() {
  if (SavedCount == 0) return;
  if (SavedCount > MaxSavedBackgrounds) SavedCount = MaxSavedBackgrounds;
  SavedBackground& entry = SavedBackgrounds[SavedCount - 1];
  // A depth set by a module over slots never saved has nothing to put back.
  if (entry.image) PutImage(entry.x, entry.y, entry.image, NormalPut);
  Release(entry);
  --SavedCount;
}

void ForgetBackgrounds() {
  for (SavedBackground& entry : SavedBackgrounds) Release(entry);
  SavedCount = 0;
}

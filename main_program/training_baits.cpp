// The baits of the training simulation.
#include "training_baits.h"

#include <cstdint>

#include "apivol_state.h"
#include "display_setup.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "scenes.h"
#include "sprites.h"

namespace {

constexpr int RoseGlyph = 32;

// Each bait where the scenes' geometry puts it (BaitRect).
void DrawRose(bool inBox, bool shown, int cx, int cy) {
  if (shown) {
    const ScreenRect r = BaitRect(TrainingSceneOn(ThisScreen()), ThisScreen(), BaitRose, inBox);
    PutImage(r.x1, r.y1, Glyphs[RoseGlyph], NormalPut);
    return;
  }
  SetFillStyle(SolidFill, ClrBlack);
  if (inBox) Bar(cx - ScaleX(40) + 5, cy - ScaleY(28) + 3, cx - ScaleX(40) - 7, cy - ScaleY(28) - 9);
  else Bar(cx - ScaleX(100) + 5, cy + ScaleY(72), cx - ScaleX(100) - 9, cy + ScaleY(72) + 7);
}

// A pot of honey: two flat ellipses.
void DrawHoney(bool inBox, uint8_t colour) {
  const ScreenRect r = BaitRect(TrainingSceneOn(ThisScreen()), ThisScreen(), BaitHoney, inBox);
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  Ellipse(r.x1 + 6, r.y1 + 2, 0, 360, 6, 2);
  Ellipse(r.x1 + 6, r.y2 - 1, 0, 360, 4, 1);
}

// A lump of sugar.
void DrawSugar(bool inBox, uint8_t colour) {
  const ScreenRect r = BaitRect(TrainingSceneOn(ThisScreen()), ThisScreen(), BaitSugar, inBox);
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  Bar3D(r.x1, r.y1 + 3, r.x2 - 3, r.y2, 3, true);
}

}  // namespace

void DrawBaits(std::string_view state) {
  const TrainingScene box = TrainingSceneOn(ThisScreen());
  // Each object in turn takes its code from the front of the state when it is there.
  auto take = [&state](char object, bool& inBox) {
    if (state.size() >= 2 && state[0] == object) {
      inBox = state[1] == 'D';
      state.remove_prefix(2);
      return true;
    }
    return false;
  };
  bool inBox = false;
  const bool rose = take('R', inBox);
  DrawRose(true, rose && inBox, box.cx, box.cy);
  DrawRose(false, rose && !inBox, box.cx, box.cy);
  const bool honey = take('M', inBox);
  DrawHoney(true, honey && inBox ? ClrYellow : ClrBlack);
  DrawHoney(false, honey && !inBox ? ClrYellow : ClrBlack);
  const bool sugar = take('S', inBox);
  DrawSugar(true, sugar && inBox ? ClrLightCyan : ClrBlack);
  DrawSugar(false, sugar && !inBox ? ClrLightCyan : ClrBlack);
}

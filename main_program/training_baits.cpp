// The baits of the training simulation.
#include "training_baits.h"

#include <cstdint>

#include "display_setup.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "sprites.h"

namespace {

constexpr int RoseGlyph = 32;

void DrawRose(bool inBox, bool shown, int cx, int cy) {
  if (shown) {
    if (inBox) PutImage(cx - ScaleX(46), cy - ScaleY(35), Glyphs[RoseGlyph], NormalPut);
    else PutImage(cx - ScaleX(108), cy + ScaleY(72), Glyphs[RoseGlyph], NormalPut);
    return;
  }
  SetFillStyle(SolidFill, ClrBlack);
  if (inBox) Bar(cx - ScaleX(40) + 5, cy - ScaleY(28) + 3, cx - ScaleX(40) - 7, cy - ScaleY(28) - 9);
  else Bar(cx - ScaleX(100) + 5, cy + ScaleY(72), cx - ScaleX(100) - 9, cy + ScaleY(72) + 7);
}

// A pot of honey: two flat ellipses.
void DrawHoney(bool inBox, uint8_t colour, int cx, int cy) {
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  if (inBox) {
    Ellipse(cx + ScaleX(17), cy - ScaleY(19), 0, 360, 6, 2);
    Ellipse(cx + ScaleX(17), cy - ScaleY(16), 0, 360, 4, 1);
  } else {
    Ellipse(cx - ScaleX(18), cy + ScaleY(87), 0, 360, 6, 2);
    Ellipse(cx - ScaleX(18), cy + ScaleY(90), 0, 360, 4, 1);
  }
}

// A lump of sugar.
void DrawSugar(bool inBox, uint8_t colour, int cx, int cy) {
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  if (inBox) Bar3D(cx + ScaleX(23), cy + ScaleY(12), cx + ScaleX(31), cy + ScaleY(18), 3, true);
  else Bar3D(cx + ScaleX(30), cy + ScaleY(60), cx + ScaleX(38), cy + ScaleY(66), 3, true);
}

}  // namespace

TrainingBoxPlace TrainingBox() {
  return {static_cast<int>(Round(355 * XScale)), static_cast<int>(Round(185 * YScale)),
          static_cast<int>(Round(125 * XScale))};
}

void DrawBaits(std::string_view state) {
  const TrainingBoxPlace box = TrainingBox();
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
  DrawHoney(true, honey && inBox ? ClrYellow : ClrBlack, box.cx, box.cy);
  DrawHoney(false, honey && !inBox ? ClrYellow : ClrBlack, box.cx, box.cy);
  const bool sugar = take('S', inBox);
  DrawSugar(true, sugar && inBox ? ClrLightCyan : ClrBlack, box.cx, box.cy);
  DrawSugar(false, sugar && !inBox ? ClrLightCyan : ClrBlack, box.cx, box.cy);
}

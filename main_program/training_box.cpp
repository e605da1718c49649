// The box of the training experiments: a hive box in perspective with its rim, its round entrance and
// the slats of its side. The training simulation draws one, the four-box bench four of them.
#include "apivol_state.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "scenes.h"
#include "training.h"

void DrawBox(int x, int y, int size, uint8_t colour) {
  const bool monochrome = GraphDriver == CGA || GraphDriver > 4;
  const BoxShape shape = BoxShapeAt(x, y, size, ThisScreen());
  y = shape.front.y1;
  const int bottom = shape.front.y2, right = shape.front.x2;
  const int slatStep = static_cast<int>(Trunc(size / 16.0));
  const int depth = shape.depth;

  // A painted box (light cyan on EGA, colour 0 asked for on the two-colour displays) is dotted, so
  // that it stands out even without colours.
  uint16_t pattern = EmptyFill;
  if ((monochrome && colour == 0) || (GraphDriver == EGA && colour == ClrLightCyan)) {
    pattern = WideDotFill;
    colour = GraphDriver == EGA ? ClrLightCyan : 1;
  } else if (GraphDriver == CGA) {
    colour = 3;
  }

  SetColor(colour);
  SetFillStyle(pattern, colour);
  Bar3D(x, y, right, bottom, depth, true);
  SetFillStyle(SolidFill, colour);
  Bar(x, y, right, y + 8);  // the rim
  SetFillStyle(EmptyFill, ClrBlack);

  Circle(x + static_cast<int>(Round(size / 2.0)), y + static_cast<int>(Round((size - size * 0.1) * AspectRatio)),
         static_cast<int>(Round(size / 10.0)));

  // The slats of the side, one every sixteenth of the width down to the bottom.
  if (slatStep > 0)
    for (int slatY = y + slatStep; bottom - slatStep > slatY; slatY += slatStep)
      Bar3D(right, bottom, right, slatY, depth, true);
  SetLineStyle(SolidLn, 0, NormWidth);
}

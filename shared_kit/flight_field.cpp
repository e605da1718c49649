// The field the recorded foragers fly over: the hive, the flowers of the seven species and the
// frame round them.
#include "display_setup.h"
#include "flights.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"

// Only the frame is scaled; the hive itself is drawn with fixed pixel offsets round x, y, which
// must already be screen coordinates. Leaves the colour yellow and the line style solid.
void DrawHive(int x, int y, bool frame) {
  if (frame) {
    SetColor(ClrLightGreen);
    SetLineStyle(DottedLn, 0, NormWidth);
    Rectangle(ScaleX(280), 1, GetMaxX(), GetMaxY());
    SetLineStyle(SolidLn, 0, NormWidth);
  }
  SetColor(ClrYellow);
  SetFillStyle(InterleaveFill, ClrLightGreen);
  Bar3D(x - 5, y - 5, x + 5, y + 3, 3, true);
  Line(x - 5, y - 5, x, y - 10);
  Line(x, y - 10, x + 5, y - 5);
  Line(x, y - 10, x + 4, y - 10);
  Line(x + 4, y - 10, x + 8, y - 8);
  Line(x - 2, y + 1, x + 2, y + 1);
}

namespace {

// The head of a flower of kind 1..6, in the current colour.
void DrawHead(int kind, int x, int y) {
  switch (kind) {
    case 1:
      Circle(x, y, 3);
      Circle(x, y, 2);
      Circle(x, y, 1);
      break;
    case 2:
      // Two ellipses with swapped radii overlap into a rounded cross.
      Ellipse(x, y, 0, 359, 2, 3);
      Ellipse(x, y, 0, 359, 3, 2);
      break;
    case 3:
      SetFillStyle(SolidFill, 0);
      PieSlice(x, y, 45, 135, 3);
      // Angles run counter-clockwise from the right, so this wedge opens downward and the one
      // before it upward.
      PieSlice(x, y, 215, 325, 3);
      Line(x - 4, y, x + 4, y);
      break;
    case 4: {
      SetFillStyle(SolidFill, 0);
      constexpr int petals[4][2] = {{0, 45}, {90, 125}, {180, 225}, {270, 315}};
      for (const auto& p : petals) PieSlice(x, y, p[0], p[1], 3);
      break;
    }
    case 5:
      Line(x - 3, y - 3, x + 3, y + 3);
      Line(x - 2, y, x + 2, y);
      Line(x, y - 2, x, y + 2);
      Line(x - 3, y + 3, x + 3, y - 3);
      break;
    case 6:
      Circle(x, y, 3);
      break;
    default:
      break;
  }
}

}  // namespace

// The head takes the colour the caller has set, while the plain or kind 0 boxes switch to yellow.
// The stem's colour is therefore set only after the head.
void DrawFlower(int kind, int x, int y, bool plain) {
  if (GraphDriver == CGA) y -= 5;
  if (plain || kind == 0) {
    SetColor(ClrYellow);
    Rectangle(x - 3, y - 2, x + 3, y + 2);
    Rectangle(x - 5, y - 1, x + 5, y + 1);
  } else {
    DrawHead(kind, x, y);
  }
  SetColor(ClrLightGreen);
  Line(x, y, x, y + 15);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(x, y + 8, x + 4, y + 5);
  if (kind == 3) Line(x, y + 8, x - 4, y + 5);
  // Back to normal width, or the next flower's head and stem would be drawn thick.
  SetLineStyle(SolidLn, 0, NormWidth);
}

// Expects Waypoints to hold screen coordinates already, as PreparePaths leaves them; x0, y0 and
// the factors place only the hive and the border.
void DrawField(int x0, int y0, double fx, double fy, bool plain) {
  SetColor(ClrYellow);
  SetFillStyle(WideDotFill, ClrLightGreen);
  DrawHive(static_cast<int>(Round(x0 + 4 * fx)), static_cast<int>(Round(y0 + 100 * fy)), false);
  // Drawn in the yellow that DrawHive leaves behind.
  Rectangle(x0, y0, static_cast<int>(Round(x0 + 320 * fx)), static_cast<int>(Round(y0 + 200 * fy)));
  for (int species = 0; species < MaxBees; ++species)
    for (int j = 1; j <= 4; ++j) {
      // With the EGA table, species 0 gets colour 1 and species 6 colour 7, so none takes the
      // background's 0.
      SetColor(FlowerColours[species] + 1);
      const PathPoint& p = Waypoints[species][j];
      DrawFlower(species, p.x + 4, p.y + 5, plain);
    }
}

// The graph of the distance curve: axes, labels, the pupil's points and the comparison with the curve.
#include "curve_graph.h"

#include <algorithm>
#include <string>

#include "dance_model.h"
#include "display_setup.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "terrain.h"
#include "text_boxes.h"

CurveScreenState Curve = {};
GraphPoint UserPoints[MaxUserPoints] = {};

namespace {

std::string RightAligned2(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

// One vertical line of the shaded gap: dotted yellow where the pupil's line runs below the curve,
// solid light cyan where it runs above.
void ShadeGap(const GapLine& g) {
  const bool below = g.yu > g.yc;
  SetColor(below ? ClrYellow : ClrLightCyan);
  SetLineStyle(below ? DottedLn : SolidLn, 0, NormWidth);
  Line(ScaleX(g.x), ScaleY(g.yu), ScaleX(g.x), ScaleY(g.yc));
}

}  // namespace

void DrawHalfKmLabel(int index, int x, int y) {
  const std::string text = std::to_string(index / 2) + (index % 2 == 0 ? "" : ",5");
  OutTextXY(x - 4 * static_cast<int>(text.size()), y, text);
}

void DrawGraph() {
  Curve.GraphX0 = static_cast<int16_t>(ScaleX(300));
  Curve.GraphY0 = static_cast<int16_t>(ScaleY(300));
  Curve.PixelsPerKm = static_cast<uint8_t>(ScaleX(50));
  const int x0 = Curve.GraphX0, y0 = Curve.GraphY0, ppk = Curve.PixelsPerKm;
  const int top = y0 - ScaleY(200), right = x0 + 6 * ppk;
  // The dotted grid is blue; a two-colour display has no blue (its slot is the background), so there
  // it is dotted in the ink.
  const uint8_t gridClr = ClrBlue != ClrBlack ? ClrBlue : ClrWhite;

  // Distance: a tick, a dotted grid line and a label every half kilometre.
  const int half = static_cast<int>(Trunc(ppk / 2.0));
  int label = 0;
  for (int i = 0; i <= 6 * ppk; ++i) {
    if (half == 0 || i % half != 0) continue;
    const int x = x0 + i;
    SetColor(gridClr);
    SetLineStyle(DottedLn, 0, NormWidth);
    Line(x, y0, x, top);
    SetLineStyle(SolidLn, 0, NormWidth);
    SetColor(ClrWhite);
    Line(x, y0, x, y0 - 3);
    // Under their ticks: "0,5" between the whole kilometres where half a kilometre leaves room for it
    // and a gap, only the whole kilometres where it does not (CGA).
    if (label % 2 == 0 || half >= HalfLabelRoom) DrawHalfKmLabel(label, x, y0 + 4);
    ++label;
  }
  DrawTextBox(static_cast<int>(Round((2 * ppk + x0) / XScale)), static_cast<int>(Round((y0 + 15) / YScale)),
              "Distance(km)", ClrWhite, ClrBlue, ClrYellow, false, false);

  // Turns per 30 seconds: 0 to 20, a grid line and a label every second turn. The labels, right-aligned
  // to end a pixel before the ticks, stand on a ground of their own: on CGA the comb picture reaches
  // to within a few pixels of them, and its lines would run into them.
  const int labelsX = x0 - 22;
  SetFillStyle(SolidFill, ClrBlack);
  Bar(labelsX - 2, top - 5, x0 - 6, y0 + 2);
  for (int j = 0; j <= 20; ++j) {
    const int y = y0 - ScaleY(10 * j);
    if (j % 2 == 0) {
      SetColor(gridClr);
      SetLineStyle(DottedLn, 0, NormWidth);
      Line(x0, y, right, y);
      SetLineStyle(SolidLn, 0, NormWidth);
    }
    SetColor(ClrWhite);
    if (j % 2 == 0) OutTextXY(labelsX, y - 5, RightAligned2(j));
    Line(x0 - 5, y, x0, y);
  }
  // The two axes, solid over the grid.
  SetColor(ClrWhite);
  Line(x0, y0, right, y0);
  Line(x0, y0, x0, top);
  if (GraphDriver == CGA)
    DrawTextBox(x0 - 4 * ppk, y0 - ScaleY(130), "NB tours/30s", ClrWhite, ClrBlue, ClrYellow, false, false);
  else
    DrawTextBox(x0 - ppk, y0 - 220, "NB tours/30s", ClrWhite, ClrBlue, ClrYellow, false, false);

  Curve.FlowerX = 120;
  Curve.FlowerY = 37;
  DanceState.PlaceX = 300;
  DanceState.PlaceY = 200;
  Curve.PixelsPerKm = 50;
  Curve.GraphX0 = 300;
  Curve.GraphY0 = 300;
}

bool RemovePointAt(int x, int y, uint8_t count) {
  for (int i = 0; i < count; ++i) {
    const GraphPoint p = UserPoints[i];
    if (!(p.x - 4 < x && x < p.x + 2 && p.y - 4 < y && y < p.y + 2)) continue;
    SetFillStyle(SolidFill, ClrBlack);
    Bar(ScaleX(p.x) - 3, ScaleY(p.y) - 3, ScaleX(p.x) + 1, ScaleY(p.y) + 1);
    for (int j = i; j + 1 < count; ++j) UserPoints[j] = UserPoints[j + 1];
    return true;
  }
  return false;
}

void DrawPointsAndCurve(uint8_t count) {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(ClrYellow);
  for (int i = 0; i + 1 < count; ++i)
    Line(ScaleX(UserPoints[i].x), ScaleY(UserPoints[i].y), ScaleX(UserPoints[i + 1].x), ScaleY(UserPoints[i + 1].y));
  SetColor(ClrWhite);
  SetLineStyle(SolidLn, 0, ThickWidth);
  for (int i = 0; i + 1 < DancePoints; ++i)
    Line(ScaleX(CurveTable[i].x), ScaleY(CurveTable[i].y), ScaleX(CurveTable[i + 1].x), ScaleY(CurveTable[i + 1].y));
  SetLineStyle(SolidLn, 0, NormWidth);
}

void CompareWithCurve(uint8_t count) {
  if (count < 2) return;
  SortByX(UserPoints, count);
  DrawPointsAndCurve(count);
  const int error = WalkCurveGap(UserPoints, count, &ShadeGap);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawPointsAndCurve(count);
  DrawTextBox(400, 100, std::to_string(error) + "% d'erreur", ClrYellow, ClrRed, ClrWhite, false, false);
}

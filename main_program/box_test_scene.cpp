// Drawing the four-box bench.
#include "box_test_scene.h"

#include <string>

#include "box_test_rules.h"
#include "display_setup.h"
#include "dos.h"
#include "apivol_state.h"
#include "experiment_state.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "sprites.h"
#include "text_boxes.h"
#include "training.h"

// Paints the bench from state it only reads: BoxTestMode, BoxNumbers, BaitAt, PaintedNumber and
// TrainedNumber. DrawTestScene must come first, because it fills Bench, from which every other
// drawing function here takes its pixel positions. It puts down boxes or papers but neither
// numbers nor bait; DrawBoxNumbers and DrawBoxContents are separate calls that go on top. After a
// change of state the caller has to redraw the part concerned.
BenchLayout Bench{};
uint8_t FoodClr = 0;

namespace {

bool Monochrome() { return GraphDriver == CGA || GraphDriver > 4; }
bool PapersShown() { return BoxTestMode == BenchMode::EV || BoxTestMode == BenchMode::AA; }
int RoundY(double y) { return static_cast<int>(Round(y * YScale)); }
int RoundX(double x) { return static_cast<int>(Round(x * XScale)); }

// Where position j + 1 shows its marks: the bait at (x, y), the food to its right.
struct MarkPoint {
  int x, y;
};
// Works in screen pixels, not design units: with size 100 and pitch 160, j = 2 gives 16 + 320 =
// 336.
MarkPoint MarkAt(int j) { return {static_cast<int>(Trunc(Bench.size / 6.0)) + j * Bench.pitch, Bench.markY}; }

// A letter in a small box on monochrome displays (T thyme, M mint), else a star in the current colour.
void ScentMark(MarkPoint p, const char* letter, uint8_t textClr, uint8_t fillClr) {
  // The text box is given design coordinates, so the pixel position is divided by the scales
  // first; OutTextXY takes the pixels as they are.
  if (Monochrome())
    DrawTextBox(static_cast<int>(Round(p.x / XScale)), static_cast<int>(Round(p.y / YScale)) - 3, letter, textClr,
                fillClr, ClrWhite, true, false);
  else
    OutTextXY(p.x, p.y, "*");
}

// The thyme mark: in mauve, as the hint line above the papers says (a "T" on the two-colour displays).
void ThymeMark(int j) {
  SetColor(ClrMagenta);
  ScentMark(MarkAt(j), "T", ClrWhite, ClrBlack);
}

// The box at position j + 1 in `colour`; the painted one gets the dotted pattern on monochrome displays,
// where ClrLightCyan is 0 for the drawing.
void BoxAt(int j, uint8_t colour, bool painted) {
  const bool dotted = painted && (GraphDriver == HercMono || GraphDriver == CGA);
  if (dotted) ClrLightCyan = 0;
  DrawBox(BenchBoxX(Bench, j), Bench.boxY, Bench.size, painted ? ClrLightCyan : colour);
  if (dotted) ClrLightCyan = 1;
}

}  // namespace

void DrawTestScene() {
  SetFillStyle(EmptyFill, ClrBlack);
  SetColor(ClrLightGreen);
  for (int i = 0; i < 100; ++i) {
    // With GetMaxX() at 639, x runs from 9 to 633 and a blade's tip lies between x - 2 and x + 3,
    // so the grass stays inside the frame's sides.
    const int x = Random(static_cast<uint16_t>(GetMaxX() - 14)) + 9;
    const int y = ScaleY(Random(233) + 110);
    Line(x, y, x - Random(6) + 3, y - 1);
    Line(x, y, x - Random(6) + 3, y - 2);
    Line(x, y, x - Random(6) + 3, y - 2);
  }
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  Bench = BenchOn(ThisScreen());
  if (PapersShown()) DrawPapers();
  else
    for (int j = 0; j < 4; ++j) BoxAt(j, ClrYellow, false);
}

void DrawPapers() {
  for (int j = 0; j < 4; ++j) {
    // A TrainedNumber of 10 matches no box, so all four papers come out green.
    const bool blue = BoxNumbers[j] == TrainedNumber;
    const uint8_t colour = blue ? ClrLightCyan : ClrLightGreen;
    const int left = j * Bench.pitch;
    const ScreenRect sheet = BenchSheet(Bench, j);
    SetColor(colour);
    SetFillStyle(EmptyFill, 0);
    Bar(sheet.x1, sheet.y2, sheet.x2, sheet.y1);
    Bar3D(left + 1, sheet.y2, left + Bench.size + 1, Bench.slabBottom, 30, true);
    SetFillStyle(blue ? CloseDotFill : LineFill, colour);
    // The fill spreads until it meets `colour`, so the outline must already be drawn in that same
    // colour.
    FloodFill(left + 40, ScaleY(85), colour);
    if (GraphDriver <= 4 && GraphDriver != CGA) Bar(left + 2, sheet.y2 + 1, left + Bench.size, RoundY(92));
    if (BoxTestMode == BenchMode::AA) ThymeMark(j);
  }
}

void DrawBoxNumbers() {
  for (int i = 0; i < 4; ++i)
    DrawTextBox(static_cast<int>(Round((Trunc(Bench.size / 2.0) + i * Bench.pitch) / XScale)), RoundY(50),
                std::to_string(BoxNumbers[i]), ClrWhite, ClrMagenta, ClrYellow, true, false);
}

void DrawBoxContents() {
  for (int j = 0; j < 4; ++j) {
    const MarkPoint p = MarkAt(j);
    const int foodLeft = p.x + RoundX(50), foodRight = p.x + RoundX(58);
    SetFillStyle(EmptyFill, ClrBlack);
    // Old marks are wiped before the bait is tested, so a bait taken away disappears. On papers
    // this bar is left out, as it would punch a black hole in the sheet.
    if (!PapersShown()) Bar(p.x, p.y, p.x + 8, p.y + 8);
    Bar(foodLeft, p.y, foodRight, p.y - 4);
    // Drawn before the bait, at the same point: a mint mark covers the thyme, and the thyme
    // returns once the bait has gone.
    if (BoxTestMode == BenchMode::AA) ThymeMark(j);
    if (BaitAt[j] != 1) continue;
    switch (BoxTestMode) {
      case BenchMode::OV:
        SetFillStyle(SolidFill, ClrLightRed);
        Bar(p.x, p.y + 1, p.x + 8, p.y + 4);
        break;
      case BenchMode::TD:
      case BenchMode::EXP:
        PutImage(p.x, p.y, Glyphs[32], NormalPut);
        break;
      case BenchMode::AA:
        SetColor(ClrLightCyan);
        ScentMark(p, "M", ClrBlack, ClrWhite);
        break;
      case BenchMode::EV:
        break;
    }
    // EXP and OV show bait without food; in EV the food mark is the only sign of the bait.
    if (BoxTestMode == BenchMode::TD || BoxTestMode == BenchMode::EV || BoxTestMode == BenchMode::AA) {
      SetFillStyle(SolidFill, FoodClr);
      Bar(foodLeft, p.y, foodRight, p.y - 3);
    }
  }
}

void DrawBenchBox(int position) {
  // PositionOf and ReplaceBox return 0 when no box matches, and that result can be passed straight
  // in.
  if (position < 1 || position > 4) return;
  const bool painted = BoxTestMode == BenchMode::OV && BoxNumbers[position - 1] == PaintedNumber;
  BoxAt(position - 1, ClrYellow, painted);
}

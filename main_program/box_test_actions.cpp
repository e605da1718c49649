// The actions of the bench's menu.
#include "box_test_actions.h"

#include "apivol_state.h"
#include "background_stack.h"
#include "box_test_panels.h"
#include "box_test_rules.h"
#include "box_test_scene.h"
#include "cp437.h"
#include "crt.h"
#include "experiment_state.h"
#include "flights.h"
#include "hint_lines.h"
#include "kit_state.h"
#include "panel_text.h"
#include "text_boxes.h"

// Fifteen characters are enough: the longest name is "R" with six digits, such as R6 with a
// painted position and four smelling ones, and ".bin" brings it to 11.
PString<15> ResultName;

namespace {

void Tone() {
  Sound(1000);
  Delay(2);
  NoSound();
}

}  // namespace

// An answer outside 1 to 4 reaches PlaceBait, which ignores it, so the bait stays where it was.
void AskPlaceBait() {
  InputText.setLength(0);
  const int number = BoxTestMode == BenchMode::EV
                         ? TrainedNumber
                         : AskNumber(MakePanelText({"A quel numéro "_cp, "voulez-vous", "placer?"}), 32, false);
  PlaceBait(number);
  DrawBoxContents();
}

void TakeBaitOff() {
  TakeBaitAway();
  DrawBoxContents();
}

void AskMoveBox() {
  // This panel is kept on the screen so that the second question can appear below it, at 104
  // against 72.
  const int a = AskNumber(MakePanelText({" Qui porte ", " quel numéro? "_cp}), 72, true);
  int b = 0;
  if (a >= 1 && a <= 4)
    b = AskNumber(MakePanelText({" Vers quel numéro "_cp, "voulez-vous", "déplacer?"_cp}), 104, false);
  // Takes off the first question. It comes before the range test so that a refused answer does not
  // leave the panel behind.
  RestoreBackground();
  if (a < 1 || a > 4 || b < 1 || b > 4) return;
  // The exchange swaps what stands at these two places, so the same two need drawing again: moving
  // 1 to 3 turns 1 2 3 4 into 3 2 1 4 and touches positions 1 and 3.
  const int pa = PositionOf(a), pb = PositionOf(b);
  ExchangeBoxes(a, b);
  // The paint follows its box.
  if (BoxTestMode == BenchMode::OV && (a == PaintedNumber || b == PaintedNumber)) {
    DrawBenchBox(pa);
    DrawBenchBox(pb);
  }
  DrawBoxNumbers();
  // The blue paper follows its number. The papers cover the marks, so the contents are drawn after
  // them.
  if (BoxTestMode == BenchMode::EV) DrawPapers();
  DrawBoxContents();
}

void AskNewBox() {
  const int number = AskNumber(MakePanelText({" A la place ", " de quel numéro "_cp}), 88, false);
  // Read before ReplaceBox, which clears PaintedNumber when the painted box is replaced.
  const bool painted = BoxTestMode == BenchMode::OV && number == PaintedNumber;
  const int position = ReplaceBox(number);
  if (painted && position) {
    DrawBenchBox(position);
    DrawBoxNumbers();
  }
  DrawBoxContents();
}

void AskPaintBox() {
  const int number = AskNumber(MakePanelText({" Quelle boîte  "_cp, " voulez vous peindre? "}), 110, false);
  if (number < 1 || number > 4) return;
  // This is 0 when no box was painted yet, and DrawBenchBox ignores 0.
  const int before = PositionOf(PaintedNumber);
  PaintBox(number);
  DrawBenchBox(before);
  DrawBenchBox(PositionOf(number));
  DrawBoxNumbers();
  DrawBoxContents();
}

void ChangeAntennae() {
  // Noted before SwapAntennae flips the flag; the menu text then offers the opposite action.
  const bool cutting = AntennaeIntact == 1;
  SwapAntennae();
  if (cutting) {
    Tone();
    DrawTextBox(1, 305, "Antennes coupées "_cp, ClrWhite, ClrRed, ClrWhite, false, true);
    BenchMenu.line[7] = "Prendre ab.dressées"_cp;
  } else {
    DrawTextBox(1, 305, "Antennes intactes", ClrWhite, ClrRed, ClrWhite, false, true);
    BenchMenu.line[7] = "Couper les antennes";
  }
}

void ReleaseBees() {
  // Called once for each release, because it also records what the bees learned and advances the
  // counts.
  const std::string name = ReleaseName();
  PathOffset = 139;
  ResultName = name + ".bin";
  LoadPathFile(ResultName.view());
  // The menu comes off so that the flight plays over the bare scene; DrawBenchMenu saves its
  // background afresh afterwards.
  RestoreBackground();
  ShowContinueHint();
  SetFlightDelay(100.0);
  PlayFlights({.pause = 0, .useDelay = true, .x0 = 0, .y0 = 0, .fx = FieldScaleX, .fy = FieldScaleY});
  ShowChoiceHint();
  DrawBenchMenu();
}

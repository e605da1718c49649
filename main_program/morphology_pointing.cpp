// The cross of the morphology module, its key line and the counters of the questioning.
#include <string>

#include "cp437.h"
#include "crt.h"
#include "display_setup.h"
#include "graph.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "morphology_drawing.h"
#include "morphology_state.h"
#include "organ_table.h"
#include "pointer.h"
#include "sprites.h"
#include "text_boxes.h"

// Moves the cross over a drawing until an accepted key, names the organ under it, and draws the
// key line and the blinking counters. ShowOrganHint derives from DrawingName whether S is accepted
// and leaves that in SNoNext, which LocateOrgan obeys, so it must run again after DrawingName
// changes. Callers learn the ending key from ModuleKey, and the next pointing starts where the
// cross was left.
int PointerX = 0, PointerY = 0;
uint16_t Successes = 0, Failures = 0;
uint8_t SNoNext = 0;
uint8_t PointerGlyph = 35;
uint8_t TwoColourMode = 0;
PString<12> DrawingName;
uint8_t ModuleKey = 0;

namespace {

constexpr int CrossStep = 4, CrossWait = 30;
constexpr int CrossXMin = 10, CrossXMax = 630, CrossYMin = 10, CrossYMax = 340;
constexpr int BlinkTimes = 5, BlinkMs = 170;

// The arrows in front of every key line: up, right, down, left.
const std::string Arrows = "\x18\x1A\x19\x1B";

}  // namespace

PString<30> LocateOrgan() {
  uint8_t key;
  do {
    // The cross is kept in screen pixels but moved in design coordinates, hence the division here
    // and the scaling back after PointAt.
    int x = static_cast<int>(Round(PointerX / XScale)), y = static_cast<int>(Round(PointerY / YScale));
    key = PointAt(x, y, {.step = CrossStep, .xMin = CrossXMin, .xMax = CrossXMax, .yMin = CrossYMin, .yMax = CrossYMax,
                         .wait = CrossWait, .image = Glyphs[PointerGlyph]});
    PointerX = ScaleX(x);
    PointerY = ScaleY(y);
  } while (!(key == KeyEnter || key == KeyEsc || (key == 'S' && SNoNext == 0)));
  ModuleKey = UpCase(key);
  LastKey = ModuleKey;
  // ESC and S give the same text as a miss, so callers must test ModuleKey before using the name.
  if (ModuleKey != KeyEnter) return PString<30>("en dehors");
  return PString<30>(OrganAt(PointerX, PointerY));
}

void ShowOrganHint() {
  std::string text(1, NoRedMarker);
  if (DrawingName.view() == "*") {
    text += " (ENTREE)-organe     (ESC)-QUITTER    ";
    SNoNext = 1;
  } else if (DrawingName.view() == "abeil2a") {
    text += "ENTREE-organe          (S)-suite            (ESC)-QUITTER";
    SNoNext = 0;
  } else {
    text += " ENTREE-organe (S)-suite (ESC)-QUITTER";
    SNoNext = 0;
  }
  DrawTextBox(1, 330, Arrows + text, ClrWhite, ClrRed, ClrYellow, false, true);
}

void CountAnswer(int x, int y, bool success) {
  std::string text;
  if (success) text = std::string("Succès:"_cp) + std::to_string(++Successes);
  else {
    text = "Echecs:" + std::to_string(++Failures);
    // 13 screen pixels, turned into the design units that DrawTextBox takes.
    y += static_cast<int>(Round(13 / YScale));
  }
  // Blocks for 5 x 2 x 170 = 1700 ms; the last box, on black, stays on the screen as the counter.
  for (int i = 0; i < BlinkTimes; ++i) {
    DrawTextBox(x, y, text, ClrYellow, ClrMagenta, ClrLightCyan, false, false);
    Delay(BlinkMs);
    DrawTextBox(x, y, text, ClrYellow, ClrBlack, ClrWhite, false, false);
    Delay(BlinkMs);
  }
}

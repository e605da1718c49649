// The blinking success and failure counter.
#include "score.h"

#include <string>

#include "cp437.h"
#include "crt.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "text_boxes.h"

// Counts an answer, then blinks its line between two short tones, holding up the caller meanwhile.
// The counts are shared: an exercise zeroes them at its start and passes them to the journal at
// its end.
uint16_t Successes = 0, Failures = 0;

namespace {
// Dividing by the scale keeps the lines about 13 screen rows apart: a YScale of 0.5 gives 26
// design units.
int LineGap() { return static_cast<int>(Round(13 / YScale)); }
}  // namespace

// Room is reckoned for two-digit counts; labels and gap must match those ShowScore draws.
BoxArea ScoreArea(int x, int y) {
  const BoxArea first = TextBoxArea(x, y, "Succès:99"_cp, false, false);
  const BoxArea second = TextBoxArea(x, y + LineGap(), "Echecs:99", false, false);
  return {first.x1, first.y1, second.x2, second.y2};
}

void ShowScore(int x, int y, bool success) {
  if (success) ++Successes;
  else ++Failures;
  const std::string won = std::string("Succès:"_cp) + std::to_string(Successes);
  const std::string lost = "Echecs:" + std::to_string(Failures);
  const int lineGap = LineGap();
  const int lineY = success ? y : y + lineGap;
  const std::string& line = success ? won : lost;
  const bool cgaColour = GraphDriver == CGA && GetGraphMode() == 1;
  Sound(2000);
  Delay(2);
  NoSound();
  // Five blinks of 340 ms take 1.7 seconds; the black box drawn last is the one that stays.
  for (int blink = 0; blink < 5; ++blink) {
    DrawTextBox(x, lineY, line, ClrYellow, ClrMagenta, ClrLightCyan, false, false);
    Delay(170);
    DrawTextBox(x, lineY, line, ClrYellow, ClrBlack, ClrWhite, false, false);
    Delay(170);
  }
  Sound(500);
  Delay(2);
  NoSound();
  // CGA in four colours: both counters stand with their labels, so that neither is a bare number.
  if (cgaColour) {
    DrawTextBox(x, y, won, ClrYellow, ClrBlack, ClrWhite, false, false);
    DrawTextBox(x, y + lineGap, lost, ClrYellow, ClrBlack, ClrWhite, false, false);
  }
}

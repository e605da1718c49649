// The blinking success and failure counter.
#include "score.h"

#include <string>

#include "background_stack.h"
#include "cp437.h"
#include "crt.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"
#include "text_boxes.h"

// Keeps the two answer counters and shows them on screen. The exercises set both to 0 at their
// start and pass them to the journal at their end, while ShowScore adds one answer at a time and
// blinks the line that changed.
uint16_t Successes = 0, Failures = 0;

void ShowScore(int x, int y, bool success) {
  if (success) ++Successes;
  else ++Failures;
  const std::string won = std::string("Succès:"_cp) + std::to_string(Successes);
  const std::string lost = "Echecs:" + std::to_string(Failures);
  // Thirteen screen rows in design units: with YScale 0.5 the gap is 26.
  const int lineGap = static_cast<int>(Round(13 / YScale));
  const int lineY = success ? y : y + lineGap;
  const std::string& line = success ? won : lost;
  // CGA in four colours: the two labels in a panel of their own, the counters beside it.
  const bool cgaColour = GraphDriver == CGA && GetGraphMode() == 1;
  if (cgaColour)
    RunPanel(MakePanelText({"Succès"_cp, "Echecs"}),
             {.centre = true, .x = x - 13, .y = y - 6, .titleClr = ClrWhite, .itemClr = ClrWhite,
              .fillClr = ClrBlack, .saveBg = true, .centreLines = true});
  Sound(2000);
  Delay(2);
  NoSound();
  // Five blinks of twice 170 ms hold the caller for about 1.7 seconds.
  for (int blink = 0; blink < 5; ++blink) {
    DrawTextBox(x, lineY, line, ClrYellow, ClrMagenta, ClrLightCyan, false, false);
    Delay(170);
    DrawTextBox(x, lineY, line, ClrYellow, ClrBlack, ClrWhite, false, false);
    Delay(170);
  }
  Sound(500);
  Delay(2);
  NoSound();
  if (cgaColour) {
    // The label panel goes, and the two bare counts are drawn where they can stay.
    RestoreBackground();
    DrawTextBox(x + 112, y, std::to_string(Successes), ClrYellow, ClrBlack, ClrWhite, false, false);
    DrawTextBox(x + 112, y + lineGap, std::to_string(Failures), ClrYellow, ClrBlack, ClrWhite, false, false);
  }
}

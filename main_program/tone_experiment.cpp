// "Expérimenter sur les tons": the pupil trains the bees to blue, yellow or red, offers them a colour
// or grey among the grey tones of the chart, and releases them. Bees see blue and yellow and find the
// colour they were trained to; red they cannot tell from black and dark greys, and a grey of any tone
// never passes for a colour: then they search and find nothing.
#include "tone_experiment.h"

#include <cstdint>
#include <string>

#include "confirm.h"
#include "cp437.h"
#include "display_setup.h"
#include "flights.h"
#include "hint_lines.h"
#include "key_codes.h"
#include "kit_state.h"
#include "menus.h"
#include "text_boxes.h"
#include "tone_chart.h"
#include "tone_classify.h"

namespace {

constexpr uint8_t ReleaseItem = 8, QuitItem = 9;

struct Colour {
  const char* name;
  uint8_t* slot;
};
// Items 1..3 train to these colours, items 4..7 offer them (grey last).
const Colour Colours[4] = {{"bleu ", &ClrBlue}, {"jaune", &ClrYellow}, {"rouge", &ClrRed}, {"gris ", &ClrWhite}};

void Train(int k) {
  Tones.trained = Colours[k].name;
  if (!Tones.classified) {
    RunClassifyActs();
    Tones.classified = 1;
  }
  const uint8_t fill = MonochromeDisplay() ? ClrWhite : *Colours[k].slot;
  // Dark text on the light fills (yellow, and the white of a two-colour display).
  const uint8_t text = fill == ClrYellow || MonochromeDisplay() ? ClrBlack : ClrWhite;
  DrawTextBox(110, 35, std::string("Les abeilles sont dressées au "_cp) + TrainedColour() + ".", text, fill, ClrWhite, true,
              true);
}

void Offer(int k) {
  Tones.tested = Colours[k].name;
  DrawToneSquare(OfferedSquare, *Colours[k].slot, false);
}

void Release() {
  PathOffset = 139;
  const bool seen = Tones.trained.view() == Tones.tested.view() &&
                    (Tones.trained.view() == "bleu " || Tones.trained.view() == "jaune");
  LoadPathFile(seen ? "ccoul.bin" : "nccoul.bin");
  ShowContinueHint();
  SetFlightDelay(100.0);
  PlayFlights({.pause = 10, .useDelay = true, .x0 = 0, .y0 = ScaleY(40), .fx = 1.5 * XScale, .fy = 1.0 * YScale});
  ShowChoiceHint();
}

}  // namespace

void RunToneExperiment() {
  Tones = ToneVisit{};
  ShowToneChart();
  uint8_t selection = 1;
  for (;;) {
    selection = RunPanel(Tones.menu, {.draw = false, .x = Tones.menuX, .y = Tones.menuY, .spacing = 2,
                                      .titleClr = ClrWhite, .itemClr = ClrYellow, .fillClr = ClrBlue,
                                      .selected = selection, .interactive = true});
    if (LastKey != KeyEsc) {
      if (selection >= 4 && selection <= 7) Offer(selection - 4);
      else if (selection >= 1 && selection <= 3) Train(selection - 1);
      else if (selection == ReleaseItem) Release();
    }
    if ((selection == QuitItem || LastKey == KeyEsc) && AskConfirm(QuitConfirmText(), 100, 100)) break;
  }
}

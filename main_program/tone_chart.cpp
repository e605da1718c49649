// The chart of grey tones.
#include "tone_chart.h"

#include "apivol_state.h"
#include "background_stack.h"
#include "cp437.h"
#include "display_setup.h"
#include "graph.h"
#include "hint_lines.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "scenes.h"
#include "text_boxes.h"

// Draws the sixteen-square chart with its title and menu, and single squares on request. Tones
// carries the visit from call to call: ShowToneChart empties the tested colour and takes a fresh
// copy of the menu, but keeps the trained colour. On a two-colour display DrawToneSquare writes
// the tested name, so that must be set before a square is drawn there without plain.
ToneVisit Tones;

namespace {

const PanelText ToneMenu =
    MakePanelText({"CHOIX", "Dresser au bleu", "Dresser au jaune", "Dresser au rouge", "Mettre du bleu",
                   "Mettre du jaune", "Mettre du rouge", "Mettre du gris", "Lâcher abeilles  "_cp, "QUITTER"});

}  // namespace

std::string TrainedColour() {
  std::string name = Tones.trained.str();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

bool MonochromeDisplay() { return GraphDriver == CGA || GraphDriver > 4; }

// Patterns run from 1 to 11 and then start again, so squares 4 and 15 both get 5, which is
// BkSlashFill, the pattern forced on the offered square.
void DrawToneSquare(int index, uint8_t colour, bool plain) {
  const ToneChart chart = ToneChartOn(ThisScreen());
  const ScreenRect square = ToneSquare(chart, index), frame = ToneChartFrame(chart);
  const int x = square.x1, y = square.y1;
  // Each square its own pattern, so that the white squares are grey tones of every density; the
  // offered colour takes the pattern of two of the grey squares, so that grey offered matches them.
  const uint16_t pattern = index == OfferedSquare ? BkSlashFill : static_cast<uint16_t>(index % 11 + 1);
  SetFillStyle(pattern, GraphDriver == CGA ? 3 : colour);
  Bar(x, y, square.x2, square.y2);
  SetColor(ClrWhite);
  if (MonochromeDisplay() && !plain)
    DrawTextBox(static_cast<int>(Round(x / XScale)), static_cast<int>(Round(y / YScale)), Tones.tested, ClrWhite,
                ClrBlack, ClrWhite, true, false);
  Rectangle(frame.x1, frame.y1, frame.x2, frame.y2);
}

void ShowToneChart() {
  ClearDevice();
  // Backgrounds saved before the clear no longer match the screen.
  ForgetBackgrounds();
  Tones.menuX = 330;
  Tones.menuY = ScaleY(100);
  DrawTextBox(ScaleX(350), 5, "EXPERIENCES SUR LES TONS.", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  Tones.tested = "";
  for (int i = 0; i < 16; ++i) DrawToneSquare(i, ClrWhite, true);
  ShowChoiceHint();
  Tones.menu = ToneMenu;
  // Not interactive: the menu is drawn and left there, and the choice is up to the caller.
  RunPanel(Tones.menu, {.x = Tones.menuX, .y = Tones.menuY, .spacing = 2, .titleClr = ClrWhite,
                        .itemClr = ClrYellow, .fillClr = ClrBlue, .selected = 1, .centreLines = true});
}

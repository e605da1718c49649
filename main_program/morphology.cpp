// The module "Morphologie anatomie": five labelled drawings in turn, the whole bee, the mouthparts of
// the grasshopper beside those of the bee, the head beside the hind leg.
#include "morphology.h"

#include "cp437.h"
#include "display_setup.h"
#include "graph.h"
#include "kit_state.h"
#include "background_stack.h"
#include "morphology_drawing.h"
#include "morphology_state.h"
#include "text_boxes.h"
#include "vector_drawing.h"

namespace {

constexpr double DrawXFactor = 2.0, DrawYFactor = 1.75;
constexpr uint8_t CrossGlyph = 35, CgaCrossGlyph = 40;

// On CGA the module works in the two-colour mode of 640 x 200, and back in four colours after.
void EnterTwoColourMode() {
  TwoColourMode = 1;
  PointerGlyph = CgaCrossGlyph;
  GraphMode = CGAHi;
  SetGraphMode(CGAHi);
  SetupDisplay();
  ClrLightGreen = 1;
}

void LeaveTwoColourMode() {
  TwoColourMode = 0;
  GraphMode = CGAC1;
  ClrLightGreen = 3;
  SetGraphMode(CGAC1);
  SetupDisplay();
}

// The heading of a screen of two drawings, in the default font at screen pixels.
struct HeadingLine {
  const char* text;
  int x, y, size;
};

void DrawHeading(const HeadingLine* lines, int count) {
  ClearDevice();
  SetColor(ClrWhite);
  for (int i = 0; i < count; ++i) {
    SetTextStyle(DefaultFont, HorizDir, lines[i].size);
    OutTextXY(lines[i].x, lines[i].y, lines[i].text);
  }
  SetTextStyle(DefaultFont, HorizDir, 1);
}

// A drawing that shares its screen: its label box, then the drawing itself, drawn here.
void DrawHalf(int labelX, int labelY, std::string_view label, uint8_t labelFill, std::string_view file, int x, int y) {
  DrawTextBox(labelX, labelY, label, ClrWhite, labelFill, ClrWhite, false, false);
  DrawVectorFile(file, x, y, DrawXFactor, DrawYFactor, 1);
}

void ShowMouthparts() {
  static constexpr HeadingLine heading[] = {{"Les", 199, 9, 1}, {"PIECES", 232, 1, 2}, {"BUCCALES", 270, 25, 2}};
  DrawHeading(heading, 3);
  SNoNext = 0;
  DrawHalf(20, 28, "LE CRIQUET", ClrMagenta, "buccriqa.dat", -150, 0);
  ShowOrganDrawing(1, 2, 300, 100, 110, "buccriqa", "", -150, 1, false, false, false);
  if (ConfirmDeclined != 1) return;
  DrawHalf(470, 2, "L'ABEILLE", ClrMagenta, "buccaba.dat", 140, 0);
  ShowOrganDrawing(350, 2, 200, 100, 430, "buccaba", "", 140, 0, false, false, false);
}

void ShowForagerTools() {
  static constexpr HeadingLine heading[] = {{"LES OUTILS DE", 210, 0, 1}, {"LA BUTINEUSE", 240, 20, 1}};
  DrawHeading(heading, 2);
  DrawHalf(50, 27, "L'équipement sensoriel"_cp, ClrBlue, "tetaba.dat", -150, 25);
  ShowOrganDrawing(1, 2, 280, 100, 110, "tetaba", "LA TETE ", -150, 25, false, false, false);
  if (ConfirmDeclined != 1) return;
  DrawHalf(350, 27, "La patte postérieure"_cp, ClrBlue, "patposta.dat", 150, 25);
  ShowOrganDrawing(320, 2, 200, 100, 430, "patposta", "LA PATTE POSTERIEURE", 150, 25, false, false, false);
}

}  // namespace

void RunMorphology() {
  ThumbnailPending = 0;
  if (GraphDriver == CGA) EnterTwoColourMode();
  else PointerGlyph = CrossGlyph;
  ForgetBackgrounds();
  SetTextStyle(DefaultFont, HorizDir, 1);

  ShowOrganDrawing(320, 2, 1, 90, 320, "abeil2a", "L'ABEILLE ", 50, 15, false, true, true);
  if (ConfirmDeclined == 1) ShowMouthparts();
  if (ConfirmDeclined == 1) ShowForagerTools();

  ConfirmDeclined = 0;
  if (GraphDriver == CGA) LeaveTwoColourMode();
}

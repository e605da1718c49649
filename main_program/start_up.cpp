// Start-up of APIVOL.
#include "start_up.h"

#include "adaptation_check.h"
#include "apivol_state.h"
#include "crt.h"
#include "data_path.h"
#include "dos.h"
#include "flights.h"
#include "graph.h"
#include "key_waits.h"
#include "kit_state.h"
#include "menus.h"
#include "mouse_access.h"
#include "panel_text.h"
#include "sprites.h"
#include "timing.h"
#include "vector_drawing.h"

namespace {

// Brings the program up in a fixed order and shows the diskette warning. The adaptation check can
// set QuitRequested, and then Initialise is skipped, leaving buffers, glyphs and sprites
// unprepared.
constexpr int PathBufferBytes = 3500;
uint8_t PathStore[PathBufferBytes];

// Buffers, glyphs, sprites and graphics, once the machine has been found fit.
void Initialise() {
  ThumbnailPending = 1;
  ScriptMode = false;
  Randomize();
  ClrScr();
  PathBuffer = PathStore;
  LoadGlyphFont();
  BuildSprites(1);
  uint16_t xasp = 0, yasp = 1;
  GetAspectRatio(xasp, yasp);
  AspectRatio = static_cast<double>(xasp) / static_cast<double>(yasp);
  // With 640 columns GetMaxX is 639, giving a factor of about 1.99.
  FieldScaleX = GetMaxX() / 321.0;
  FieldScaleY = GetMaxY() / 201.0;
}

}  // namespace

void StartApivol() {
  MeasureSpeed();
  TakeDataPath();
  // Cleared before CheckAdaptation, whose verdict is read from it below.
  QuitRequested = 0;
  FlightCounter = 10;
  CheckAdaptation();
  if (!QuitRequested) Initialise();
}

void ShowWriteProtectWarning() {
  if (ConfigRecord[CfgInstallKind] != '3') {
    const PanelText warning =
        MakePanelText({"NE PAS PROTEGER EN ECRITURE", "LA OU LES DISQUETTE(S)", "DURANT L'UTILISATION !"});
    RunPanel(warning, {.centre = true, .x = 150, .y = 100, .titleClr = ClrWhite, .itemClr = ClrWhite,
                       .fillClr = ClrRed, .centreLines = true});
    // Drops keys typed earlier, which would end the warning at once; the second flush removes the
    // key that ended it.
    FlushKeys();
    for (int round = 0; round < 5000 && !KeyPressed(); ++round) Delay(1);
    FlushKeys();
  }
  // Done for every installation kind, warning or not.
  ClearDevice();
  SetMouseWindow(1, 1, GetMaxX() - 2, GetMaxY() - 2);
}

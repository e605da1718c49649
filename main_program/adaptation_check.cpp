// Adaptation check of APIVOL, in text mode before any graphics.
#include "adaptation_check.h"

#include "apivol_state.h"
#include "config.h"
#include "cp437.h"
#include "crt.h"
#include "display_setup.h"
#include "flights.h"
#include "graph.h"
#include "key_codes.h"
#include "kit_state.h"

// Compares the detected display with the configured one and requests an exit through QuitRequested
// when they disagree. Hercules and CGA each need their own setting, while EGA and VGA accept
// either of the two. Once the display fits, a two-drive installation may still ask for
// confirmation.
bool DriverFits(int16_t detected, int16_t configured) {
  // A configuration that names no display the package knows was never adapted to any.
  if (configured != CGA && configured != EGA && configured != VGA && configured != HercMono) return false;
  if (detected == HercMono) return configured == HercMono;
  if (configured == HercMono) return false;
  if (detected == CGA) return configured == CGA;
  if (detected == EGA || detected == VGA) return configured != CGA;
  return true;
}

void CheckAdaptation() {
  int16_t detected = Detect, mode = 0;
  DetectGraph(detected, mode);
  ReadConfig(DataPath);
  SetupDisplay();
  KeyStop = true;
  ClrScr();
  if (!DriverFits(detected, GraphDriver)) {
    WriteLn("Vous devez adapter le logiciel à la machine en tapant ADAPTE"_cp);
    WriteLn("au niveau de la disquette 2 ou du répertoire APIVO "_cp);
    // The text screen goes with the program: it stays until the user has read it.
    Write("Une touche pour terminer."_cp);
    ReadKey();
    QuitRequested = 1;
    return;
  }
  if (ConfigRecord[CfgInstallKind] == '2' && ConfigRecord[CfgNoTwoDriveNotice] != '*') {
    WriteLn("Le programme est adapté pour l'utilisation en double lecteur."_cp);
    WriteLn("La disquette 1 doit être en A et la disquette 2 en B."_cp);
    Write("Pour avoir l'exécution frapper O "_cp);
    LastKey = UpCase(static_cast<uint8_t>(ReadKey()));
    if (LastKey != 'O') QuitRequested = 1;
  }
}

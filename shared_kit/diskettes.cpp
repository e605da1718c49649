// Diskette swaps on a one-drive installation.
#include "diskettes.h"

#include <string>

#include "background_stack.h"
#include "config.h"
#include "confirm.h"
#include "cp437.h"
#include "files.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"

uint8_t DisketteOK = 0;

namespace {

// Reads par_ab.dat of the current directory (the diskette just inserted); false when it cannot be
// read there.
bool ReadInsertedConfig() {
  // The caller's setting is put back afterwards; with checks off, a missing file shows up in
  // IOResult instead of ending the program.
  const bool checks = IOChecks();
  SetIOChecks(false);
  ReadConfig("");
  const bool ok = IOResult() == 0;
  SetIOChecks(checks);
  return ok;
}

}  // namespace

void AskDiskette(char n) {
  // Set before the early return, so that an installation needing no swap reports success.
  DisketteOK = 1;
  // Any n other than '1' is treated as diskette 2, with identity 'B'.
  const char other = n == '1' ? '2' : '1';
  const uint8_t expected = n == '1' ? 'A' : 'B';
  const uint8_t kind = ConfigRecord[CfgInstallKind];
  if (kind == '2' || kind == '3') return;

  const PanelText insert = MakePanelText({std::string("Mettez la disquette "_cp) + n,
                                          std::string("à la place de la "_cp) + other, "et frappez une touche."_cp});
  const PanelText wrong = MakePanelText({"Ce n'est pas"_cp, std::string("La disquette "_cp) + n});
  bool right;
  do {
    // Without restoreBg this panel's background stays on the stack until the last
    // RestoreBackground of the loop.
    PanelChoice = RunPanel(insert, {.centre = true, .x = 100, .y = 150, .titleClr = ClrWhite, .itemClr = ClrWhite,
                                   .fillClr = ClrBlue, .selected = PanelChoice, .saveBg = true,
                                   .centreLines = true, .interactive = true});
    // The read comes first: when it fails, ConfigRecord still describes the earlier diskette, and
    // its identity byte would mislead.
    right = ReadInsertedConfig() && ConfigRecord[CfgDisketteIdentity] == expected;
    if (!right) {
      RunPanel(wrong, {.centre = true, .x = 100, .y = 200, .titleClr = ClrWhite, .itemClr = ClrWhite,
                       .fillClr = ClrBlue, .selected = PanelChoice, .saveBg = true, .centreLines = true});
      // ConfirmDeclined ends at 1 for either answer here, so DisketteOK is what tells them apart.
      if (AskConfirm(RetryConfirmText(), 100, 250)) {
        DisketteOK = 1;
        ConfirmDeclined = 1;
      } else {
        DisketteOK = 0;
      }
      // Backgrounds come off in reverse order: this one belongs to the wrong-diskette panel, the
      // next to the insert panel.
      RestoreBackground();
    }
    RestoreBackground();
  } while (!right && DisketteOK != 0);
}

// The experiments menu.
#include "experiments_menu.h"

#include <string>

#include "cp437.h"
#include "diskettes.h"
#include "dos.h"
#include "experiment_modules.h"
#include "experiment_state.h"
#include "key_codes.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menu_screen.h"
#include "panel_text.h"
#include "runner_start.h"

namespace {

// Runs the experiments menu as a loop: unless ESC was pressed, a pass runs one of the four modules
// or starts sociale, then MenuLeft decides whether to go on. Shared globals link the steps:
// LastKey tells ESC from a choice, ConfirmDeclined whether the next screen is redrawn, InputText
// whether "S" ends the menu.
constexpr uint8_t SocialItem = 5, QuitItem = 6;

PanelText ExperimentsText() {
  return MakePanelText({"       ", "Expériences sur l'odorat"_cp, "Expériences sur la vue"_cp,
                        "Expériences odorat/vision"_cp, "Ablation des antennes",
                        "Expériences sur la vie sociale"_cp, std::string(1, NoRedMarker) + "QUITTER LES EXPERIENCES"});
}

// sociale on this same machine and screen, with the data directory, once diskette 2 is in and the
// configuration lets APIVOL start it.
void StartSociale() {
  AskDiskette('2');
  if (DisketteOK && ConfigRecord[CfgStartsSociale] == '1') {
    // The two SwapVectors calls must stay paired around Exec: the child runs with the original
    // interrupt vectors, and APIVOL takes its own back afterwards.
    SwapVectors();
    Exec(ProgramPath.str() + "sociale.exe", WholeArgument(DataPath));
    SwapVectors();
    ConfirmDeclined = 0;
  }
}

}  // namespace

void RunExperimentsMenu() {
  const PanelText menu = ExperimentsText();
  uint8_t s = 1;
  ConfirmDeclined = 0;
  AblationContext = "";
  do {
    s = RunMenuScreen("EXPERIENCES", menu, ClrMagenta, false, s);
    AntennaeIntact = 1;
    if (LastKey != KeyEsc) {
      if (s >= 1 && s <= 4) {
        if (s == 1) RunSmellModule();
        else if (s == 2) RunSightModule();
        else if (s == 3) RunSmellSightModule();
        else RunAblationModule();
        // MenuLeft ends the menu on "S", so text left over from a module must not reach it.
        InputText.setLength(0);
        ConfirmDeclined = 0;
      } else if (s == SocialItem) {
        StartSociale();
      }
      LastKey = 0;
    }
  } while (!MenuLeft(s, QuitItem));
}

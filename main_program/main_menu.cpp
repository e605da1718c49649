// The main menu.
#include "main_menu.h"

#include <string>

#include "cp437.h"
#include "experiments_menu.h"
#include "foraging_module.h"
#include "key_codes.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menu_screen.h"
#include "morphology.h"
#include "panel_text.h"
#include "runner_start.h"
#include "title_screen.h"

namespace {

// Shows the title screen once, then loops over the main menu: a choice runs its module or
// questionnaire, and MenuLeft decides whether the loop ends. A module's last key is cleared before
// that test, so leaving a module with ESC does not also ask to leave the program.
constexpr uint8_t QuitItem = 5;

PanelText MainMenuText() {
  return MakePanelText({"  CHOISISSEZ UNE OPTION   ", "Observer butiner",
                        std::string(1, GreyMarker) + std::string("Elaborer des hypothèses"_cp), "Expérimenter"_cp,
                        "Morphologie anatomie", std::string(1, NoRedMarker) + "QUITTER LE LOGICIEL"});
}

}  // namespace

void RunMainMenu() {
  const PanelText menu = MainMenuText();
  uint8_t s = 1;
  ConfirmDeclined = 0;
  DrawTitleScreen();
  do {
    s = RunMenuScreen("L'APIVOL OUVRIERE BUTINEUSE", menu, ClrRed, true, s);
    if (LastKey != KeyEsc) {
      if (s == 1) RunForagingModule();
      else if (s == 2) RunExercise("HYPOBS.QCM");
      else if (s == 4) RunMorphology();
      InputText.setLength(0);
      // Runs after InputText is emptied, unlike the other choices: an "S" that ended the
      // experiments menu must survive until MenuLeft, to close this menu too.
      if (s == 3) RunExperimentsMenu();
      LastKey = 0;
      ConfirmDeclined = 0;
    }
  } while (!MenuLeft(s, QuitItem));
}

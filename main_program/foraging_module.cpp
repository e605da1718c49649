// The module "Observer butiner": its menu, the observation with the exercise, the questionnaire.
#include "foraging_module.h"

#include <string>

#include "confirm.h"
#include "cp437.h"
#include "foraging_observation.h"
#include "key_codes.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menu_screen.h"
#include "panel_text.h"
#include "runner_start.h"

namespace {

constexpr uint8_t QuitItem = 3;

PanelText ModuleMenuText() {
  return MakePanelText({"FAITES VOTRE CHOIX", "Observer puis butiner ",
                        std::string(1, GreyMarker) + std::string("Questions à choix multiples"_cp),
                        std::string(1, NoRedMarker) + "QUITTER CE MODULE"});
}

}  // namespace

void RunForagingModule() {
  const PanelText menu = ModuleMenuText();
  uint8_t selection = 1;
  ConfirmDeclined = 0;
  do {
    // The pupil asked in the questionnaire to see the animation again: the observation comes back,
    // then the questionnaire, without the menu in between.
    if (RunnerAtHome == 1) {
      if (selection == 1) {
        selection = 2;
        RunnerAtHome = 0;
      } else {
        selection = 1;
      }
    } else {
      selection = RunMenuScreen("OBSERVER BUTINER EXERCICES", menu, ClrBlue, false, selection);
    }
    if (LastKey != KeyEsc) {
      if (selection == 1) {
        QcmRequested = 0;
        ObserveForaging();
        if (QcmRequested == 1) selection = 2;
      }
      if (selection == 2) RunExercise("PRINCBUT.QCM");
      LastKey = 0;
      ConfirmDeclined = 0;
    }
  } while (!((selection == QuitItem || LastKey == KeyEsc) &&
             AskConfirm(QuitConfirmText(), MenuX() + 32, MenuTop + selection * MenuPitch + 53)));
}

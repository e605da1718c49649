// The module menu of sociale.
#include "social_menu.h"

#include <string>

#include "background_stack.h"
#include "behaviour.h"
#include "confirm.h"
#include "dance_exercises.h"
#include "dance_player.h"
#include "diskettes.h"
#include "distance_curve.h"
#include "flights.h"
#include "graph.h"
#include "hint_lines.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menus.h"
#include "mouse_access.h"
#include "panel_text.h"
#include "sentence_exercise.h"
#include "sociale_state.h"
#include "text_boxes.h"

namespace {

constexpr uint8_t ObserveItem = 1, PositionItem = 2, DistanceItem = 3, ChangeItem = 4, InformItem = 5,
                  FindItem = 6, ConcludeItem = 7, QuitItem = 8;
constexpr int MenuItemChars = 26;  // "Observer leur comportement"

PanelText MenuText() {
  // The blank first string is the panel's title and not a choice, so "Observer leur comportement"
  // is row 1 and the quit line row 8.
  return MakePanelText({"    ", "Observer leur comportement", "Indiquer une position", "Faire varier la distance",
                        "Changer la position", "Danser pour informer", "Retrouver la fleur", "Conclure",
                        std::string(1, NoRedMarker) + "QUITTER LA VIE SOCIALE"});
}

void RunEntry(uint8_t selection) {
  if (selection == ObserveItem) {
    StepSize = FlightStep;
    ObserveBehaviour();
    LastKey = 0;
    return;
  }
  StepSize = FineStep;
  // InitSociale has already loaded the dances once; this reloads them only if the flag has since
  // been cleared.
  if (!DancesLoaded) LoadDancePaths();
  switch (selection) {
    case DistanceItem: VaryDistance(); break;
    case ChangeItem: ChangePosition(); break;
    case InformItem: DanceToInform(); break;
    case FindItem: FindTheFlower(); break;
    case PositionItem: SentenceExercise("POS"); break;
    case ConcludeItem: SentenceExercise("SOC"); break;
    default: break;
  }
  LastKey = 0;
}

}  // namespace

void RunSocialMenu() {
  const PanelText menu = MenuText();
  FlightCounter = 10;
  uint8_t selection = 1, previous = 1;
  // The panel's x is in design coordinates, its width (the longest item, 26 characters, and its
  // margins) in screen pixels: centred on the screen of every display.
  const int menuX = static_cast<int>(Round((GetMaxX() / 2.0 - 4 * MenuItemChars - 8) / XScale));
  ForgetBackgrounds();
  const bool oneDrive = ConfigRecord[CfgInstallKind] == '1';
  while (true) {
    KeyStop = true;
    if (ConfirmDeclined) {
      selection = RunPanel(menu, {.draw = false, .x = menuX, .y = 53, .spacing = 3, .titleClr = ClrWhite,
                                  .itemClr = ClrYellow, .fillClr = ClrBlue, .selected = previous, .interactive = true});
      ConfirmDeclined = 0;
    } else {
      ClearDevice();
      ForgetBackgrounds();
      SetMouseWindow(1, 1, GetMaxX() - 2, GetMaxY() - 2);
      DrawTextBox(menuX, 5, "EXPERIENCES SUR LA VIE SOCIALE", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
      ShowChoiceHint();
      selection = RunPanel(menu, {.x = menuX, .y = 53, .spacing = 3, .titleClr = ClrWhite, .itemClr = ClrYellow,
                                  .fillClr = ClrBlue, .selected = selection, .interactive = true});
    }
    previous = selection;
    bool quit = false;
    if (LastKey == KeyEsc) selection = QuitItem;
    if (selection != QuitItem) {
      RunEntry(selection);
      // A module returns after its own questions; only the menu's quit question keeps the menu on the
      // screen when it is declined.
      ConfirmDeclined = 0;
    }
    const int askY = MenuTop + MenuPitch * previous + 53;
    if (oneDrive) {
      if (selection == QuitItem) {
        if (AskConfirm(QuitConfirmText(), menuX + 32, askY)) {
          // Leaving for APIVOL: diskette 1 goes back in, unless the installation needs no swap.
          if (ConfigRecord[CfgStartsSociale] != '2' && ConfigRecord[CfgNoDisketteOnLeave] != '*') AskDiskette('1');
          quit = true;
        }
        selection = previous;
      } else {
        selection = previous;
      }
    }
    LastKey = 0;
    if (quit) return;
    if (!oneDrive && selection == QuitItem && AskConfirm(QuitConfirmText(), menuX + 32, askY)) return;
  }
}

// The full-screen menus of APIVOL.
#include "menu_screen.h"

#include "background_stack.h"
#include "confirm.h"
#include "graph.h"
#include "hint_lines.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "text_boxes.h"
#include "title_screen.h"

// Draws and runs a full-screen menu, then tests whether it ends. A declined quit question leaves
// ConfirmDeclined at 1, which makes the next RunMenuScreen reuse the screen; callers zero it after
// running a module to get a full redraw. On a screen 640 pixels wide, MenuX is trunc(399 / 2) =
// 199.
int MenuX() { return static_cast<int>(Trunc((GetMaxX() - 240) / 2.0)); }

uint8_t RunMenuScreen(std::string_view heading, const PanelText& menu, uint8_t fillClr, bool titleImage,
                      uint8_t selection) {
  const int x = MenuX();
  const bool draw = ConfirmDeclined != 1;
  if (draw) {
    ClearDevice();
    DrawTextBox(x + 20, 5, heading, ClrYellow, ClrMagenta, ClrLightCyan, true, true);
    ShowChoiceHint();
    ForgetBackgrounds();
    if (titleImage) ShowTitleImage();
  }
  selection =
      RunPanel(menu, {.centre = true, .draw = draw, .x = x, .y = 53, .spacing = 3, .titleClr = ClrWhite,
                       .itemClr = ClrYellow, .fillClr = fillClr, .selected = selection, .interactive = true});
  // The flag spares one redraw only.
  if (!draw) ConfirmDeclined = 0;
  return selection;
}

bool MenuLeft(uint8_t selection, uint8_t quitItem) {
  if ((selection == quitItem || LastKey == KeyEsc) &&
      AskConfirm(QuitConfirmText(), MenuX() + 32, MenuTop + selection * MenuPitch + 53))
    return true;
  // Also reached after a declined quit question, so "S" ends the menu whatever item is selected.
  return InputText.view() == "S";
}

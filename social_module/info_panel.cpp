// Information panels of the dance exercises.
#include "info_panel.h"

#include "kit_state.h"
#include "menus.h"

// Both functions hand RunPanel the same yellow, centred layout; the first leaves the panel up
// until the caller restores the background, the second runs it interactively.
void ShowInfoPanel(const PanelText& text, int x, int y, uint8_t fillClr) {
  RunPanel(text, {.centre = true, .x = x, .y = y, .titleClr = ClrYellow, .itemClr = ClrYellow, .fillClr = fillClr,
                  .saveBg = true, .centreLines = true});
}

void ShowNoticePanel(const PanelText& text, int x, int y, uint8_t fillClr) {
  // PanelChoice goes in as the selected line and receives the result.
  PanelChoice = RunPanel(text, {.centre = true, .x = x, .y = y, .titleClr = ClrYellow, .itemClr = ClrYellow,
                                .fillClr = fillClr, .selected = PanelChoice, .saveBg = true, .centreLines = true,
                                .interactive = true, .restoreBg = true});
}

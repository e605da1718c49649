// The panel routine behind every framed box: pull-down menus, message panels, yes/no questions and
// one-line questions.
#pragma once
#include <cstdint>

#include "panel_text.h"

// The item chosen in the last menu, shared by the modules as the next initial selection.
extern uint8_t PanelChoice;

// How a panel is placed, coloured and answered. Fields are named at the call site:
//   RunPanel(text, {.centre = true, .x = 100, .y = 150, .titleClr = ClrWhite, .itemClr = ClrWhite,
//                   .fillClr = ClrBlue, .saveBg = true, .centreLines = true, .interactive = true});
struct PanelStyle {
  bool centre = false;       // the box centred across the screen (x then only gives the text's offset)
  bool draw = true;          // draw the box (false: take the reply over what is already on the screen)
  int x = 0, y = 0;          // design position of the top left text
  uint8_t spacing = 1;       // rows between lines
  uint8_t titleClr = 0, itemClr = 0, fillClr = 0;
  uint8_t selected = 0;      // the item selected at first (menus), or what a non-menu panel returns
  bool saveBg = false;       // save what lies under the box
  bool centreLines = false;  // lines centred in the box; interactive, a one-key question
  bool interactive = false;  // take a reply
  bool restoreBg = false;    // put the saved background back at the end
  bool columnPick = false;   // a click picks the first digit of the BoxNumbers column clicked
};

// Sizes a box from Text, saves what lies under it (saveBg), draws it (draw) and, when interactive,
// takes the reply: a line of text for a title-only panel, one key or click for a question panel
// (centreLines), a choice of item for a menu. Restores the screen (saveBg and restoreBg). Returns the
// selected item (menus), selected (title-only and question panels) or 0 (not interactive). Sets
// LastKey, InputText, LastTypedKey, PanelFill, PanelInk.
uint8_t RunPanel(const PanelText& text, const PanelStyle& style);

// The screen rectangle that RunPanel fills for the text and style (its saved background).
struct PanelBox {
  int left, top, right, bottom;
};
PanelBox PanelBoxOf(const PanelText& text, const PanelStyle& style);

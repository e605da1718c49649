// The panel routine behind every framed box: pull-down menus, message panels, yes/no questions and
// one-line questions.
#pragma once
#include <cstdint>

#include "panel_text.h"

// The item chosen in the last menu, shared by the modules as the next initial selection.
extern uint8_t PanelChoice;

// Sizes a box from Text, saves what lies under it (SaveBg), draws it (Draw) and, when Interactive,
// takes the reply: a line of text for a title-only panel, one key or click for a question panel
// (CentreLines), a choice of item for a menu. X, Y are the design position of the top left text.
// Restores the screen (SaveBg and RestoreBg). Returns the selected item (menus), Selected (title-only
// and question panels) or 0 (not interactive). Sets LastKey, InputText, LastTypedKey, PanelFill,
// PanelInk.
uint8_t RunPanel(bool centre, bool draw, int x, int y, uint8_t spacing, const PanelText& text,
                 uint8_t titleClr, uint8_t itemClr, uint8_t fillClr, uint8_t selected, bool saveBg,
                 bool centreLines, bool interactive, bool restoreBg, bool columnPick);

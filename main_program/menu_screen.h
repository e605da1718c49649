// What the main menu and the experiments menu share: the full-screen menu with its heading and hint
// line, and the quit question next to the item chosen.
#pragma once
#include <cstdint>
#include <string_view>

#include "panel_text.h"

// The design x of the menus' panel and of their heading: trunc((GetMaxX - 240) / 2).
int MenuX();

// One choice in a full-screen menu. After a declined quit question the menu is run again as it
// stands; otherwise the screen is cleared and the heading, the hint line (and, with titleImage, the
// title image) drawn before it. Returns the item chosen; LastKey tells how.
uint8_t RunMenuScreen(std::string_view heading, const PanelText& menu, uint8_t fillClr, bool titleImage,
                      uint8_t selection);

// Whether the menu ends: its quit item or ESC, confirmed by the quit question next to the item; or
// the "S" answer that leaves every menu.
bool MenuLeft(uint8_t selection, uint8_t quitItem);

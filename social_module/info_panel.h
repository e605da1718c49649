// The information panels of the dance exercises: lines centred in a box, the background saved, no
// reply; RestoreBackground takes them off again.
#pragma once
#include <cstdint>

#include "panel_text.h"

void ShowInfoPanel(const PanelText& text, int x, int y, uint8_t fillClr);
// The same panel waiting for one key (or click), then taken off at once.
void ShowNoticePanel(const PanelText& text, int x, int y, uint8_t fillClr);

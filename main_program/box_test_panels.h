// The bench's menu and its questions, placed beside the row of boxes.
#pragma once

#include "panel_text.h"

// The working menu of the current call: "CHOIX" and the mode's actions (item 7 changes with the
// antennae).
extern PanelText BenchMenu;

// Design position of the menu: (round(GetMaxX / 2), 145).
int BenchMenuX();
constexpr int BenchMenuY = 145;

// The menu drawn, not answered, its background saved (taken off again before a flight).
void DrawBenchMenu();
// A question below the menu, `dy` design units lower, answered by one key or a click on a box: the
// number typed (1..4), or 0 for anything else. With keep, the panel stays on the screen, its
// background saved.
int AskNumber(const PanelText& question, int dy, bool keep);

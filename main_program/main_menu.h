// The title screen and the main menu of APIVOL.
#pragma once

// Shows the title screen, then runs the main menu until its quit item or ESC is confirmed, or the
// "S" answer asks to leave for sociale.
void RunMainMenu();

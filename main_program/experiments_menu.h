// The experiments menu (main-menu entry "Expérimenter"): the four experiment modules and the start of
// the social-life module sociale.
#pragma once

// Runs the menu until its quit item or ESC is confirmed, or the "S" answer asks to leave for sociale.
void RunExperimentsMenu();

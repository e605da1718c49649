// The four-box bench of the training experiments: four numbered boxes (or papers) in a row on the
// grass, the bait put on one of them, boxes exchanged, replaced or painted, the antennae cut, and the
// bees released to show where they look for the bait.
#pragma once
#include <string_view>

// Runs the bench in one of its modes until the pupil leaves it (QUITTER or ESC, confirmed): "TD" and
// "EXP" (the smell module's check and experiment), "EV" (the blue paper), "OV" (smell or sight), "AA"
// (the ablation module's check), "AA2" (the ablation experiment) and "CH" (the shock test).
void RunBoxTest(std::string_view mode);

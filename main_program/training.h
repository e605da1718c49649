// The training simulation "DRESSAGE DES ABEILLES": the pupil trains the bees to a box that smells of
// rose, and the box drawer that the four-box bench shares.
#pragma once
#include <cstdint>

// Runs the simulation and returns to the smell module's menu; afterwards the bees count as trained.
void RunTrainingSimulation();
// One box with its top-left corner at screen x, y, `size` pixels wide, in `colour`.
void DrawBox(int x, int y, int size, uint8_t colour);

// The four-box bench on the screen: the grass, the row of boxes or papers with their numbers, and the
// bait and food marks on them.
#pragma once
#include <cstdint>

#include "scenes.h"

// Where the row stands on this display (the scenes' geometry, BenchOn); set by DrawTestScene.
extern BenchLayout Bench;
// The colour of the food mark beside the bait (sugar, honey), from the bench's mode.
extern uint8_t FoodClr;

// The grass, the frame, and the four boxes (papers in modes EV and AA).
void DrawTestScene();
// The four papers, the blue one (its number is TrainedNumber) dotted, the others lined; mode AA
// adds the thyme mark on each.
void DrawPapers();
// The number each position carries, above it.
void DrawBoxNumbers();
// The bait and food marks of each position, as BaitAt says.
void DrawBoxContents();
// The box at `position` drawn again: painted when it carries PaintedNumber (mode OV), else yellow.
void DrawBenchBox(int position);

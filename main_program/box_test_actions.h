// What each item of the bench's menu does: the question it asks, the rule it applies, and what it
// draws again.
#pragma once
#include "pstring.h"

// The flight file of the last release ("R72.bin").
extern PString<15> ResultName;

void AskPlaceBait();      // on which number (mode EV: on the blue paper, without a question)
void TakeBaitOff();       // from every box; the smell stays
void AskMoveBox();        // which number goes where the other number stands
void AskNewBox();         // a new box in place of a number
void AskPaintBox();       // mode OV: which box to paint
void ChangeAntennae();    // cut them, or take fresh trained bees
// The bees released: the flight that the bench as it stands calls for, played over the scene.
void ReleaseBees();

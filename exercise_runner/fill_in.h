// The fill-in run: a text with holes, typed into, then corrected.
#pragma once
#include <cstdint>

extern uint8_t FillInKey;  // 'C' (correction asked) or 'Q'

// Shows the text in ExerciseText from ReadPos, lets the pupil fill the holes and corrects them when
// asked; sets SuccessRate.
void RunFillIn();

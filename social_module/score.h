// The blinking counter of successes and failures of the dance exercises and the curve reading.
#pragma once
#include <cstdint>

#include "text_boxes.h"

extern uint16_t Successes, Failures;

// Counts one answer and blinks its line ("Succès:N" at (x, y), "Echecs:N" a line below) with a tone
// before and after. On CGA in four colours both lines stand labelled afterwards.
void ShowScore(int x, int y, bool success);
// The screen area the two lines of the counter at (x, y) cover, with counters of up to two digits.
BoxArea ScoreArea(int x, int y);

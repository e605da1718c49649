// The blinking counter of successes and failures of the dance exercises and the curve reading.
#pragma once
#include <cstdint>

extern uint16_t Successes, Failures;

// Counts one answer and blinks its line ("Succès:N" at (x, y), "Echecs:N" a line below) with a tone
// before and after.
void ShowScore(int x, int y, bool success);

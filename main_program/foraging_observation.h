// Watching the recorded foragers, then foraging in their place: the free series and the series of a
// proposed species, and the offer of the questionnaire.
#pragma once
#include <cstdint>

// 1 when the pupil accepted the questionnaire at the end of the two series.
extern uint8_t QcmRequested;

// One visit: the field and its foragers with the explanatory panels, the two series, the offer.
// After the pupil asked in the questionnaire to see the animation again (RunnerAtHome), only the
// flights and their panels come back, pass after pass, until the pupil leaves.
void ObserveForaging();

// The program-wide state of APIVOL's own start, set once and kept for the whole run.
#pragma once
#include <cstdint>

#include "screen_modes.h"

// Set by the adaptation check when the program must end at once.
extern uint8_t QuitRequested;
// GetMaxX / 321 and GetMaxY / 201: the scale of the flight scenarios of the four-box test.
extern double FieldScaleX, FieldScaleY;
// Xasp / Yasp of the screen at start, for the round shapes of the training drawings.
extern double AspectRatio;
// The display as the scenes' geometry takes it: GetMaxX, GetMaxY, AspectRatio, the CGA.
ScreenMode ThisScreen();

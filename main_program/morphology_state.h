// The state of the morphology module while it runs: the cross, the drawing shown, the counters of
// the questioning.
#pragma once
#include <cstdint>

#include "pstring.h"

extern int PointerX, PointerY;      // the cross, in screen pixels, kept between pointings
extern uint16_t Successes, Failures;
extern uint8_t SNoNext;             // 1: the key S does not end a pointing (last drawing, questioning)
extern uint8_t PointerGlyph;        // the glyph shown as the cross
extern uint8_t TwoColourMode;       // set while the module runs on CGA in its two-colour mode
extern PString<12> DrawingName;     // the drawing shown; "*" once S no longer goes on
extern uint8_t ModuleKey;           // the upper-cased key that ended the last pointing

// The kit's pointing device: a small blinking image moved over a bounded area with the arrow keys or
// the mouse until a key or a click validates a place.
#pragma once
#include <cstdint>

// Moves the pointer from x, y within xMin..xMax, yMin..yMax (design coordinates) by `step` pixels a
// key, `wait` Pause units between frames, the step growing after 7 rounds of the same move when
// accelerate is set. The image is `image`, or with oriented the bee turned along its moves (glyphs 0
// to 31, shown in turn with the other wing position). 'I' prints the screen and goes on; a left click
// gives the key of the hot zone under the mouse or ENTREE, a right click ESC. Returns the upper-cased
// key that ended the pointing (an extended key gives its scan code) with x, y the place pointed at,
// in design coordinates; the screen is as it was and the mouse range is the whole screen again.
// `unused` is a flag that callers pass and that has no effect.
uint8_t PointAt(int& x, int& y, int step, int xMin, int xMax, int yMin, int yMax, int wait, bool accelerate,
                bool unused, const uint8_t* image, bool oriented);

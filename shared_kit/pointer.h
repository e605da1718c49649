// The kit's pointing device: a small blinking image moved over a bounded area with the arrow keys or
// the mouse until a key or a click validates a place.
#pragma once
#include <cstdint>

// Where and how the pointer moves, named at the call site:
//   PointAt(x, y, {.step = 5, .xMin = 80, .xMax = 560, .yMin = 40, .yMax = 340, .wait = 20,
//                  .accelerate = true, .image = Glyphs[32], .oriented = true});
struct PointerStyle {
  int step = 1;                     // pixels a key moves
  int xMin = 0, xMax = 639;         // the area, in design coordinates
  int yMin = 0, yMax = 349;
  int wait = 0;                     // Pause units between frames
  bool accelerate = false;          // the step grows after 7 rounds of the same move
  const uint8_t* image = nullptr;   // the pointer's image
  bool oriented = false;            // the bee turned along its moves (glyphs 0 to 31) instead of image
};

// Moves the pointer from x, y within the style's area by `step` pixels a key, `wait` Pause units
// between frames, the step growing after 7 rounds of the same move when accelerate is set. The image
// is `image`, or with oriented the bee turned along its moves (glyphs 0 to 31, shown in turn with the
// other wing position). 'I' prints the screen and goes on; a left click gives the key of the hot zone
// under the mouse or ENTREE, a right click ESC. Returns the upper-cased key that ended the pointing (an
// extended key gives its scan code) with x, y the place pointed at, in design coordinates; the screen
// is as it was and the mouse range is the whole screen again.
uint8_t PointAt(int& x, int& y, const PointerStyle& style);

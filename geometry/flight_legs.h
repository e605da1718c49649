// The straight line of one leg of a recorded flight, as the flight player steps along it, and the
// direction of a move. Pure arithmetic: the player and the flight-file writer share it.
#pragma once
#include <cstdint>

// The direction of the move from (X1, Y1) to (X2, Y2) in whole degrees, counter-clockwise from the
// screen's left: a move to the right gives 180, to the left 360, straight up or down 0.
int Bearing(int x1, int y1, int x2, int y2);

struct LegLine {
  uint8_t slope;       // |slope| x 128, rounded
  uint16_t intercept;  // |intercept|
  bool alongX;         // the leg advances along x (else along y)
  bool backward;       // towards smaller coordinates
  bool subtract;       // the intercept is subtracted
  uint8_t pose;        // bee image 0..15 for the leg's direction
  int startX;          // the start, one pixel further right when both ends share x
};

// The line of the leg from (x1, y1) to (x2, y2), in screen coordinates.
LegLine PrepareLeg(int x1, int y1, int x2, int y2);

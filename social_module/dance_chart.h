// The chart of the sixteen dances beside the terrain, and the recording each of its cells stands for.
#pragma once
#include <cstdint>

// The recording shown in the cell of row r, column c (0-based, 4 x 4): (3 - r) x 4 + (3 - c) + 5,
// minus 16 above 15. Row 0 reads 4 3 2 1, row 3 reads 8 7 6 5.
uint8_t ChartRecording(int row, int column);

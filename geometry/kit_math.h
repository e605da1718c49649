// The programs' two ways of turning a real into a whole number, shared by the programs, the
// generators' checks and the tests.
#pragma once
#include <cmath>

// Halves away from zero: Round(2.5) = 3, Round(-2.5) = -3.
inline long Round(double v) { return static_cast<long>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }
// The fraction dropped: Trunc(2.9) = 2, Trunc(-2.9) = -2.
inline long Trunc(double v) { return static_cast<long>(std::trunc(v)); }

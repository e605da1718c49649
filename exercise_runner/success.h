// The success rate and the success screen that ends a run.
#pragma once
#include <cstdint>

extern int SuccessRate;  // percentage

// Part / whole as a percentage rounded to the nearest integer, halves away from zero (whole > 0).
int RoundedPercent(int part, int whole);

void ShowSuccess();

// The speed test of the machine and the waits and animation delays that it scales.
#pragma once
#include <cstdint>

// The speed test (about 50 seconds, in text mode): sets SpeedFactor.
void MeasureSpeed();
// A wait of about Units milliseconds, scaled by SpeedFactor; a key or a mouse button cuts it short
// (the key stays waiting).
void Pause(int units);
// The delay in milliseconds between two animation steps of a flight at the given speed, the machine's
// drawing time (MeasuredTiming / 10) taken off.
int StepDelay(double speed);

// The largest TimingWord that a calibration stores: under a minute of hundredths, divided by 3.
constexpr uint16_t MaxMeasuredTiming = 5999 / 3;
// TimingWord as a measured drawing time. A larger value was never measured (before the first
// calibration, par_ab.dat holds there what adapte's option text "/C" left, 12099) and counts as 0,
// so that the flights play at their normal pace rather than with no delay at all.
uint16_t MeasuredTiming();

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

// TimingWord as the machine's measured drawing time. While a calibration is pending (byte 99 of
// par_ab.dat is '#', as adapte leaves it until sociale has measured the machine) the timing bytes
// are no measurement of this machine (after a first adaptation they hold what adapte's option text
// "/C" left, 12099) and count as 0, so that the flights play at their normal pace rather than with
// no delay at all.
uint16_t MeasuredTiming();

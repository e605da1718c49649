// The speed test of the machine and the waits and animation delays that it scales.
#pragma once

// The speed test (about 50 seconds, in text mode): sets SpeedFactor.
void MeasureSpeed();
// A wait of about Units milliseconds, scaled by SpeedFactor; a key or a mouse button cuts it short
// (the key stays waiting).
void Pause(int units);
// The delay in milliseconds between two animation steps of a flight at the given speed.
int StepDelay(double speed);

// Speed test, pauses and animation delays.
#include "timing.h"

#include <cstdint>

#include "cp437.h"
#include "crt.h"
#include "dos.h"
#include "kit_math.h"
#include "kit_state.h"
#include "mouse_access.h"

void MeasureSpeed() {
  uint16_t h1, m1, s1, c1, h2, m2, s2, c2;
  GetTime(h1, m1, s1, c1);
  WriteLn("Veuillez patienter pendant le test de la rapidité de la machine"_cp);
  Delay(50000);
  GetTime(h2, m2, s2, c2);
  const int seconds = m2 != m1 ? 60 - s1 + s2 : s2 - s1;
  long elapsed = 100L * seconds + c2 - c1;
  // A clock that did not move would divide by zero; count it as the smallest measurable time.
  if (elapsed < 1) elapsed = 1;
  SpeedFactor = 5000.0 / static_cast<double>(elapsed);
}

void Pause(int units) {
  const long steps = Round(units * SpeedFactor);
  long counter = 1;
  while (true) {
    ++counter;
    MouseFunction(MouseRead);
    Delay(1);
    if (counter >= steps || MouseBX != 0) return;
    if (KeyPressed()) return;
  }
}

uint16_t MeasuredTiming() { return ConfigRecord[CfgRecalibrate] == '#' ? 0 : TimingWord; }

int StepDelay(double speed) {
  return static_cast<int>(Round(Round((25000.0 / speed - MeasuredTiming() / 10.0) / 80.0) * SpeedFactor));
}

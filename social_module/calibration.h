// The timing calibration: one dance played at full speed, its drawing time stored as TimingWord.
#pragma once
#include <cstdint>

// CalibrationRun := a recalibration is pending (byte 99 '#') or 'A' is in the mode. A calibration
// plays one dance at full speed under the notice "Patientez", stores the time it took as TimingWord in
// par_ab.dat and closes graphics. In every run the dance pace is then set for the exercises.
void CheckCalibration();
// The elapsed hundredths of the calibration from its start to its end, seconds and hundredths only.
long CalibrationHundredths(uint16_t s1, uint16_t c1, uint16_t s2, uint16_t c2);

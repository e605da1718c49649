// The start of sociale: its command line, pictures, dance recordings and the timing calibration.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pstring.h"

// DataPath and the mode from the arguments: none gives ".\"; a lone "a" or "A" gives ".\" and the
// mode "A"; a second argument (only when there are exactly two) is the mode, upper-cased.
struct SocialeArguments {
  PString<50> dataPath;
  PString<20> mode;
};
SocialeArguments ReadSocialeArguments(const std::vector<std::string>& args);
// DataPath, ModeArgument and ProgramPath from the command line.
void TakeSocialeArguments();

// Configuration, display, dance state, buffers, glyphs, sprites and graphics, the pictures of the
// display and the dance recordings.
void InitSociale();

// CalibrationRun := a recalibration is pending (byte 99 '#') or 'A' is in the mode. A calibration
// plays one dance at full speed under the notice "Patientez", stores the time it took as TimingWord in
// par_ab.dat and closes graphics. In every run the dance pace is then set for the exercises.
void CheckCalibration();
// The elapsed hundredths of the calibration from its start to its end, seconds and hundredths only.
long CalibrationHundredths(uint16_t s1, uint16_t c1, uint16_t s2, uint16_t c2);

// Graphics open again after a calibration that the module's menu follows, and the dance chart that a
// pending calibration had left unread.
void ResumeAfterCalibration();

// APIVOL.BAT in the current directory, the launcher of APIVOL with the data directory.
void WriteLauncher();
// Its text: "@echo off" CR LF "CLS" CR LF + dataPath + "APIVOL.EXE " + dataPath + CR LF.
std::string LauncherText(std::string_view dataPath);

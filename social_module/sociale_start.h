// The start of sociale: its command line, configuration, display, pictures and dance recordings.
#pragma once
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

// Graphics open again after a calibration that the module's menu follows, and the dance chart that a
// pending calibration had left unread.
void ResumeAfterCalibration();

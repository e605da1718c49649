// The launcher APIVOL.BAT that a calibration run leaves in the current directory.
#pragma once
#include <string>
#include <string_view>

// APIVOL.BAT in the current directory, the launcher of APIVOL with the data directory.
void WriteLauncher();
// Its text: "@echo off" CR LF "CLS" CR LF + dataPath + "APIVOL.EXE " + dataPath + CR LF.
std::string LauncherText(std::string_view dataPath);

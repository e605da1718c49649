// The configuration file as the set-up program reads and writes it, and the opening of graphics.
#pragma once
#include <string_view>

bool ProgramPresent(std::string_view path);  // path + "apivol.exe" can be opened
void ReadConfigFile();                       // par_ab.dat of the current directory, when there is one
void StartGraphics();                        // detects the display and opens graphics
void WriteConfigFile();                      // creates par_ab.dat, asking for a new path until it can
void FinishOptions();                        // what follows the options screen: graphics, the file, colours

// The configuration file as the set-up program reads and writes it, and the opening of graphics.
#pragma once
#include <string_view>

bool ProgramPresent(std::string_view path);  // path + "apivol.exe" can be opened
bool ReadConfigFile();                       // par_ab.dat of the current directory, when there is one
void StartGraphics();                        // detects the display and opens graphics
// Makes sure par_ab.dat can be created, asking for another directory (which becomes the current one)
// until it can; nothing is written yet.
void ChooseConfigPlace();
void SaveConfigFile();                       // writes par_ab.dat, the adaptation's last file
void FinishOptions();                        // what follows the options screen: graphics, the place, colours

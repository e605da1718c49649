// The data directory of APIVOL, taken from its command line.
#pragma once
#include <string_view>

#include "pstring.h"

// The directory that a command-line argument names: cut to 50 characters, with a '\' appended
// unless it ends with '\' or ':' (a drive letter alone).
PString<50> DataDirectory(std::string_view argument);
// DataPath and ProgramPath from the first argument; both empty without one, so that every file is
// looked for in the current directory.
void TakeDataPath();

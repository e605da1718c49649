// The choice screen: the exercise files of the data directory, one of them preselected.
#pragma once
#include <string>
#include <string_view>

#include "pstring.h"

constexpr int MaxFiles = 101;

// The directory of the exercise files, ending with '\' or ':' (".\" at start).
extern PString<50> DataPath;

// The 8.3 names found, sorted; LastFileIndex is -1 when there is none.
struct FileListing {
  PString<12> names[MaxFiles];
  int last;
};
extern FileListing FileList;
extern int PreselectedIndex;  // position of the command-line file in FileList, 0 when not there

// Lists the exercise files, lets the pupil choose one; the chosen name, or empty to leave.
std::string ChooseExercise(std::string_view name);

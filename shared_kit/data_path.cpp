// The data-directory rule of APIVOL.
#include "data_path.h"

#include "dos.h"
#include "kit_state.h"

PString<50> DataDirectory(std::string_view argument) {
  PString<50> path(argument);
  if (!path.empty()) {
    // Characters count from 1, so index size() is the last one. "B:" stays as it is, while "DATA"
    // becomes "DATA\".
    const char last = static_cast<char>(path[path.size()]);
    if (last != '\\' && last != ':') path += '\\';
  }
  return path;
}

void TakeDataPath() {
  DataPath.setLength(0);
  if (ParamCount() >= 1) DataPath = DataDirectory(ParamStr(1));
  ProgramPath = DataPath;
}

// The launcher APIVOL.BAT.
#include "launcher.h"

#include <string>

#include "dos.h"
#include "files.h"
#include "key_waits.h"
#include "crt.h"
#include "kit_state.h"

// Writes a small batch file into the current directory and tells the user where to start it.
std::string LauncherText(std::string_view dataPath) {
  const std::string dir(dataPath);
  return "@echo off\r\nCLS\r\n" + dir + "APIVOL.EXE " + dir + "\r\n";
}

void WriteLauncher() {
  std::string dir = GetDir();
  // A drive root already ends in a backslash, so none is added.
  if (dir.empty() || (dir.back() != '\\' && dir.back() != ':')) dir += '\\';
  const std::string text = LauncherText(DataPath);
  FlushKeys();
  LastKey = 0;
  // With checks off, a failed Rewrite is reported through IOResult instead of stopping the
  // program.
  SetIOChecks(false);
  DosFile f;
  Assign(f, "APIVOL.BAT");
  Rewrite(f, 1);
  const bool created = IOResult() == 0;
  SetIOChecks(true);
  if (!created) return;
  BlockWrite(f, text.data(), static_cast<uint32_t>(text.size()));
  Close(f);
  WriteLn("Lancement depuis " + dir + " avec APIVOL <ENTREE>");
}

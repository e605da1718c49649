// Opening sociale's data files, with a clear French line when one is missing or cut short.
#include "sociale_files.h"

#include <string>

#include "cp437.h"
#include "crt.h"
#include "dos.h"
#include "files.h"
#include "graph.h"
#include "kit_state.h"

namespace {

// The error number of opening `dosName` read-only and finding `bytes` bytes in it; 0 when fine.
int ProbeFile(const std::string& dosName, uint32_t bytes) {
  const bool checks = IOChecks();
  SetIOChecks(false);
  FileMode = 0;
  DosFile f;
  Assign(f, dosName);
  Reset(f, 1);
  int err = IOResult();
  if (err == 0) {
    const uint32_t size = FileSize(f);
    if (IOResult() == 0 && size < bytes) err = ErrReadPastEnd;
    Close(f);
    IOResult();
  }
  SetIOChecks(checks);
  return err;
}

[[noreturn]] void StopFor(std::string_view shownName, const std::string& dosName, int err) {
  CloseGraph();
  const bool picture = shownName.ends_with(".map");
  std::string line = err == ErrReadPastEnd ? "Le fichier " + std::string(shownName) + " est incomplet."
                                            : "Le fichier " + std::string(shownName) + " est introuvable.";
  WriteLn(line);
  if (picture) WriteLn("Refaites l'adaptation à l'écran : ADAPTE /CARTE dans le répertoire APIVO."_cp);
  else WriteLn(std::string("Il doit se trouver dans le répertoire des données : "_cp) + ProgramPath.str());
  RunError(err, dosName);
}

}  // namespace

void RequireDataFile(const std::string& dosName, std::string_view shownName, uint32_t bytes) {
  const int err = ProbeFile(dosName, bytes);
  if (err != 0) StopFor(shownName, dosName, err);
}

ScreenImage LoadPicture(std::string_view name, int x1, int y1, int x2, int y2) {
  const uint32_t bytes = ImageSize(x1, y1, x2, y2);
  std::string dir = GetDir();
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  // The current directory first, as ReadScreenImage looks; else the data directory.
  int err = ProbeFile(dir + std::string(name), bytes);
  if (err == ErrFileNotFound || err == ErrPathNotFound) {
    err = ProbeFile(ProgramPath.str() + std::string(name), bytes);
    if (err != 0) StopFor(name, ProgramPath.str() + std::string(name), err);
  } else if (err != 0) {
    StopFor(name, dir + std::string(name), err);
  }
  return ReadScreenImage(name, x1, y1, x2, y2);
}

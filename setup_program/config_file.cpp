// Reading and writing par_ab.dat in the set-up program, and the opening of graphics.
#include "config_file.h"

#include <string>

#include "cp437.h"
#include "crt.h"
#include "dos.h"
#include "files.h"
#include "graph.h"
#include "setup_state.h"

namespace {
// Opens name for reading or writing without stopping the program on failure: true when it opened.
bool TryOpen(DosFile& f, std::string_view name, bool forWriting, uint16_t recSize) {
  SetIOChecks(false);
  Assign(f, name);
  if (forWriting) Rewrite(f, recSize);
  else Reset(f, recSize);
  const bool ok = IOResult() == 0;
  SetIOChecks(true);
  return ok;
}
}  // namespace

bool ProgramPresent(std::string_view path) {
  FileMode = 0;
  DosFile f;
  const bool present = TryOpen(f, std::string(path) + "apivol.exe", false, 128);
  if (present) Close(f);
  return present;
}

bool ReadConfigFile() {
  FileMode = 0;
  DosFile f;
  if (!TryOpen(f, "par_ab.dat", false, ConfigBytes)) return false;
  BlockRead(f, ConfigRecord, 1);
  Close(f);
  return true;
}

void StartGraphics() {
  DetectGraph(GraphDriver, GraphMode);
  if (GraphDriver == VGA) {
    GraphDriver = EGA;
    GraphMode = EGAHi;
  }
  DriverInUse = GraphDriver;
  InitGraph(GraphDriver, GraphMode, DataPath.view());
  if (DriverInUse == CGA) SetGraphMode(CGAC1);
  XScale = GetMaxX() / 640.0;
  YScale = GetMaxY() / 350.0;
  if (DriverInUse == HercMono) XScale = YScale = 1.0;
}

namespace {
// The new path is typed at the text cursor; the graphics screen shows what is typed beside the
// message, so that the user sees it.
std::string ReadNewPath() {
  const std::string prompt = std::string("Nouveau chemin "_cp);
  Write(prompt);
  std::string typed;
  const int y = 24;
  while (true) {
    SetColor(GetMaxColor());
    SetFillStyle(SolidFill, 0);
    Bar(0, y - 2, GetMaxX(), y + 9);
    OutTextXY(10, y, prompt + typed + "_");
    const char c = ReadKey();
    if (c == 13) break;
    if (c == 0) {
      ReadKey();
    } else if (c == 8) {
      if (!typed.empty()) typed.pop_back();
    } else if (static_cast<unsigned char>(c) >= 32 && typed.size() < 255) {
      typed += c;
    }
  }
  SetFillStyle(SolidFill, 0);
  Bar(0, 8, GetMaxX(), y + 9);
  WriteLn(typed);
  return typed;
}
}  // namespace

namespace {
// The data directory as a path that stays right when the current directory changes.
void MakeDataPathWhole() {
  const std::string_view d = DataPath.view();
  if (d.starts_with("\\") || (d.size() >= 2 && d[1] == ':')) return;
  std::string dir = GetDir();
  if (dir.back() != '\\') dir += '\\';
  DataPath = dir + std::string(d.starts_with(".\\") ? d.substr(2) : d);
}
}  // namespace

void ChooseConfigPlace() {
  // The directory where the configuration and the pictures go: the current one, or the one the user
  // types after the message. Only a test creation: par_ab.dat is written last, once the pictures are
  // whole, so that an adaptation cut short leaves no configuration without its pictures.
  std::string place = DataPath.str();
  DosFile f;
  while (!TryOpen(f, "par_ab.dat", true, ConfigBytes)) {
    Sound(500);
    Delay(100);
    NoSound();
    SetColor(GetMaxColor());
    OutTextXY(10, 10, std::string("Ecriture impossible en "_cp) + place);
    place = ReadNewPath();
    // The typed directory becomes the current one, where the files are written and where sociale
    // finds them; the data directory still names the installation, for enrond.bin and sociale.
    MakeDataPathWhole();
    ChDir(place);
  }
  Abandon(f);
}

void SaveConfigFile() {
  DosFile f;
  Assign(f, "par_ab.dat");
  Rewrite(f, ConfigBytes);
  BlockWrite(f, ConfigRecord, 1);
  Close(f);
}

void FinishOptions() {
  ConfigRecord[CfgInstallKind] = '3';
  ConfigRecord[CfgNoTwoDriveNotice] = ' ';
  StartGraphics();
  ConfigRecord[CfgRecalibrate] = '#';
  ConfigRecord[CfgDriver] = static_cast<uint8_t>(DriverInUse);
  ConfigRecord[CfgSetupDriver] = static_cast<uint8_t>(GraphDriver);
  ChooseConfigPlace();
  switch (DriverInUse) {
    case EGA: HiveColours = {14, 6, 0, 10}; break;
    case HercMono: HiveColours = {1, 1, 0, 1}; break;
    case CGA: HiveColours = {3, 1, 0, 3}; break;
    default: HiveColours = {0, 0, 0, 0}; break;
  }
}

// The start of sociale: command line, configuration, display, sprites, pictures and dances.
#include "sociale_start.h"

#include "dance_model.h"
#include "dance_player.h"
#include "data_path.h"
#include "display_setup.h"
#include "dos.h"
#include "flights.h"
#include "graph.h"
#include "config.h"
#include "kit_state.h"
#include "sociale_files.h"
#include "sociale_state.h"
#include "sprites.h"
#include "terrain.h"

namespace {
uint8_t PathStore[DanceFileBytes];

PString<20> Upper(std::string_view s) {
  PString<20> out;
  for (char c : s.substr(0, 20)) out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return out;
}
}  // namespace

SocialeArguments ReadSocialeArguments(const std::vector<std::string>& args) {
  SocialeArguments a;
  a.dataPath = ".\\";
  if (!args.empty()) {
    if (args[0] == "a" || args[0] == "A") a.mode = "A";
    // A directory typed without its final '\' still names the directory; an empty one is the
    // current directory.
    else if (!args[0].empty()) a.dataPath = DataDirectory(args[0]);
  }
  if (args.size() == 2) a.mode = Upper(args[1]);
  return a;
}

void TakeSocialeArguments() {
  std::vector<std::string> args;
  for (int i = 1; i <= ParamCount(); ++i) args.push_back(ParamStr(i));
  const SocialeArguments a = ReadSocialeArguments(args);
  DataPath = a.dataPath;
  ModeArgument = a.mode;
  ProgramPath = DataPath;
}

void InitSociale() {
  DetectGraph(GraphDriver, GraphMode);
  ReadConfig(DataPath);
  SetupDisplay();
  ResetDanceState();
  DanceState.SunX = DanceState.SunY = 1;
  FirstObservation = true;
  Randomize();
  PathBuffer = PathStore;
  LoadGlyphFont();
  LoadDancePaths();
  if (GraphDriver == CGA) GraphMode = 1;
  BuildSprites(0);
  // Opening graphics cleared it: the scout of the first show starts at once.
  FirstBeeAtOnce = true;
  HiveX = static_cast<int16_t>(ScaleX(460));
  HiveY = static_cast<int16_t>(ScaleY(175));
  TerrainImage = LoadPicture("ruche.map", ScaleX(1), ScaleY(117), ScaleX(274), ScaleY(325));
  if (ConfigRecord[CfgRecalibrate] != '#') DanceChartImage = LoadPicture("ronds.map", 200, 91, 313, 199);
  PrepareCurveTable();
}

void ResumeAfterCalibration() {
  OpenGraphics();
  FirstBeeAtOnce = true;
  if (!DanceChartImage.image) DanceChartImage = LoadPicture("ronds.map", 200, 91, 313, 199);
}

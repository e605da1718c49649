// The set-up program: adapts the package to the display (option /CARTE) and starts the social-life
// module, which measures the machine's speed.
#include <cstring>
#include <string>

#include "config_file.h"
#include "cp437.h"
#include "crt.h"
#include "dos.h"
#include "graph.h"
#include "options_screen.h"
#include "pictures.h"
#include "program.h"
#include "setup_state.h"

namespace {

void Body() {
  ClrScr();
  if (ProgramPresent("")) DataPath = ".\\";
  ConfigRecord[CfgLength] = 0;
  std::string options;
  for (int i = 1; i <= ParamCount(); ++i) options += ParamStr(i);
  options = cp437::Upper(options);
  const size_t carte = options.find("/CARTE");
  if (carte != std::string::npos) {
    ConfigRecord[CfgLength] = 6;
    std::memcpy(ConfigRecord + 1, "/CARTE", 6);
    options.erase(carte, 6);
  }
  if (!options.empty()) DataPath = options;
  if (DataPath.empty() || (DataPath[DataPath.size()] != '\\' && DataPath[DataPath.size()] != ':'))
    DataPath += '\\';
  if (!ProgramPresent(DataPath.view())) {
    const std::string_view path = DataPath.view().substr(0, DataPath.size() - 1);
    WriteLn(std::string("Le chemin '"_cp) + std::string(path) + std::string("' ne contient pas le logiciel APIVOL.EXE "_cp));
    Halt(1);
  }
  if (ConfigHoldsCarte()) {
    // A first adaptation: the three options (bees trained, sun always, error circles) start off,
    // rather than as the letters that "/CARTE" left there.
    if (!ReadConfigFile())
      for (const int offset : {CfgAlwaysTrained, CfgSunAlways, CfgErrorCircles}) ConfigRecord[offset] = 'N';
    OptionsScreen();
    MakeHivePicture();
    MakeDanceChart();
    SaveConfigFile();
    CloseGraph();
  }
  // sociale calibrates the animation timing (the mode A) and writes the launcher. The data directory
  // reaches it as one argument, even when it holds a blank.
  std::string whole = DataPath.str();
  if (whole.find(' ') != std::string::npos) whole = '"' + whole + '"';
  SwapVectors();
  Exec(DataPath.str() + "sociale.exe", whole + " A");
  SwapVectors();
  Halt(0);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "adapte", Body); }

// A program that runs the kit's services that deal with the world outside: the exercise runner and
// the printer. OUTSIDE_PROBE names the service; results go as "name=value" lines into probe.txt in
// the current directory.
//
//   runner  RunExercise(OUTSIDE_FILE) with the data directory of the first argument, from a screen
//           with a drawing on it; reports RunnerAtHome and the display after the return.
//   print   draws the test pattern of the hard copy (below) on EGA, with OUTSIDE_DRIVER=1 on CGA or 7
//           on Hercules, then 'I' prints the screen and ESC ends.
#include <cstdlib>
#include <fstream>
#include <string>

#include "crt.h"
#include "data_path.h"
#include "display_setup.h"
#include "dos.h"
#include "graph.h"
#include "kit_state.h"
#include "print_screen.h"
#include "program.h"
#include "runner_start.h"

namespace {

std::string Param(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

void Report(const std::string& name, long long value) {
  std::ofstream("probe.txt", std::ios::app) << name << '=' << value << '\n';
}

void OpenDisplay(int16_t driver = EGA) {
  ConfigRecord[CfgDriver] = static_cast<uint8_t>(driver);
  GraphDriver = driver;
  SetupDisplay();
  OpenGraphics();
}

void ProbeRunner() {
  TakeDataPath();
  OpenDisplay();
  SetColor(ClrYellow);
  Rectangle(10, 10, 100, 100);
  RunExercise(Param("OUTSIDE_FILE"));
  Report("RunnerAtHome", RunnerAtHome);
  Report("MaxX", GetMaxX());
  Report("MaxY", GetMaxY());
}

// Pixels whose printer columns are known: in cell 0 of band 0 the rows 3, 4 and 6 of column 0 (the
// column byte 26); in cell 1 a diagonal (columns 0x80, 0x40, ... 0x01); in cell 2 one pixel in each
// colour 1, 2, 4 and 8 (one bit plane each) on row 0; the bottom right pixel of the screen; a filled
// block of white over band 10.
void DrawPattern() {
  for (int r : {3, 4, 6}) PutPixel(0, r, 15);
  for (int c = 0; c < 8; ++c) PutPixel(8 + c, c, 15);
  PutPixel(16, 0, 1);
  PutPixel(17, 0, 2);
  PutPixel(18, 0, 4);
  PutPixel(19, 0, 8);
  PutPixel(GetMaxX(), GetMaxY(), 15);
  SetFillStyle(SolidFill, 15);
  Bar(100, 80, 200, 87);
}

// On CGA (320 x 200, four colours): one pixel in each colour 1, 2, 3 on row 0, and the bottom right
// pixel of the screen (band 24, row 7 of its cell).
void DrawCgaPattern() {
  PutPixel(0, 0, 1);
  PutPixel(1, 0, 2);
  PutPixel(2, 0, 3);
  PutPixel(319, 199, 3);
}

void ProbePrint() {
  if (Param("OUTSIDE_DRIVER") == "1") {
    OpenDisplay(CGA);
    DrawCgaPattern();
  } else {
    OpenDisplay(Param("OUTSIDE_DRIVER") == "7" ? HercMono : EGA);
    DrawPattern();
  }
  while (true) {
    const char key = ReadKey();
    if (key == 27) break;
    if (key == 'I' || key == 'i') {
      PrintScreen();
      Report("printed", 1);
    }
  }
}

void Body() {
  const std::string probe = Param("OUTSIDE_PROBE");
  if (probe == "runner") ProbeRunner();
  else if (probe == "print") ProbePrint();
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "outside_probe", Body); }

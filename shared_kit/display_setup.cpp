// Display set-up and the opening of graphics.
#include "display_setup.h"

#include "files.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"

namespace {

// Takes the factors from the largest coordinates of the current mode: a 640 x 350 screen gives 639
// / 640 and 349 / 350, so design points at the far edge stay on the screen.
void ComputeScales() {
  uint16_t xasp, yasp;
  GetAspectRatio(xasp, yasp);
  Aspect = static_cast<double>(xasp) / static_cast<double>(yasp);
  XScale = GetMaxX() / 640.0;
  YScale = GetMaxY() / 350.0;
}

void SetColourSlots(uint8_t black, uint8_t blue, uint8_t lightGreen, uint8_t red, uint8_t magenta,
                    uint8_t lightCyan, uint8_t yellow, uint8_t white, uint8_t lightRed) {
  ClrBlack = black;
  ClrBlue = blue;
  ClrLightGreen = lightGreen;
  ClrRed = red;
  ClrMagenta = magenta;
  ClrLightCyan = lightCyan;
  ClrYellow = yellow;
  ClrWhite = white;
  ClrLightRed = lightRed;
}

}  // namespace

int ScaleX(int x) { return static_cast<int>(Round(x * XScale)); }
int ScaleY(int y) { return static_cast<int>(Round(y * YScale)); }

void SetupDisplay() {
  MenuPitch = 27;
  MenuTop = 16;
  StopOnS = 0;
  KeepSingleSpacing = 0;
  if (GraphDriver == CGA) {
    GraphMode = CGAC1;
    MenuPitch = 16;
    MenuTop = 26;
  }
  // Must come before the EGA test, so that a VGA display falls into it and gets the EGA steps and
  // colours.
  if (GraphDriver == VGA) {
    GraphDriver = EGA;
    GraphMode = EGAHi;
  }
  if (GraphDriver == EGA) {
    GraphMode = EGAHi;
    FlightStep = 4;
    FineStep = 2;
    for (int i = 0; i < 16; ++i) FlowerColours[i] = static_cast<uint8_t>(i);
    SetColourSlots(0, 1, 10, 4, 5, 11, 14, 15, 12);
  }
  if (GraphDriver == HercMono || GraphDriver == CGA) {
    FlightStep = GraphDriver == CGA ? 2 : 4;
    FineStep = GraphDriver == CGA ? 1 : 2;
    // DrawField adds 1 to these, so every flower is drawn in colour 1.
    for (uint8_t& c : FlowerColours) c = 0;
    SetColourSlots(0, 0, 1, 0, 0, 1, 1, 1, 1);
  }
  // Overrides part of the two-colour set just stored, so it has to follow it.
  if (GraphDriver == CGA && GraphMode == CGAC1) {
    ClrMagenta = 0;
    ClrYellow = 1;
    ClrWhite = 3;
    ClrBlue = 0;
    ClrLightGreen = 3;
  }
  // ScaleX and ScaleY read the factors computed here, so the hive's position can only be worked
  // out afterwards.
  ComputeScales();
  HiveX = static_cast<int16_t>(ScaleX(460));
  HiveY = static_cast<int16_t>(ScaleY(175));
  StepSize = FlightStep;
}

void OpenGraphics() {
  FileMode = 0;
  FirstBeeAtOnce = false;
  // The recorded driver decides here: CGA in the record wins over whatever GraphDriver holds.
  if (ConfigRecord[CfgDriver] == CGA) {
    GraphDriver = CGA;
    GraphMode = CGAC1;
  } else if (GraphDriver == VGA) {
    GraphDriver = EGA;
    GraphMode = EGAHi;
  }
  InitGraph(GraphDriver, GraphMode, DataPath.view());
  if (GraphDriver == CGA) SetGraphMode(CGAC1);
  // The factors are taken again because the mode now open sets the largest coordinates.
  ComputeScales();
}

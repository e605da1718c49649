// A program that runs one service of the shared kit and reports what it left behind.
//
// KIT_PROBE names the service; the other KIT_* variables are its parameters. Results go as
// "name=value" lines into probe.txt in the current directory; what the screen shows is read from the
// trace and the snapshots.
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "background_stack.h"
#include "config.h"
#include "confirm.h"
#include "crt.h"
#include "data_path.h"
#include "display_setup.h"
#include "files.h"
#include "graph.h"
#include "hint_lines.h"
#include "hot_zones.h"
#include "key_waits.h"
#include "kit_state.h"
#include "marked_text.h"
#include "probe_report.h"
#include "program.h"
#include "text_boxes.h"
#include "text_entry.h"
#include "timing.h"

namespace {

using probe::IntParam;
using probe::Param;
using probe::Report;

// Graphics on the driver KIT_DRIVER (EGA unless said), as a program opens it at start.
void OpenDisplay() {
  ConfigRecord[CfgDriver] = static_cast<uint8_t>(IntParam("KIT_DRIVER", EGA));
  GraphDriver = ConfigRecord[CfgDriver];
  SetupDisplay();
  OpenGraphics();
}

void ProbeDataPath() {
  TakeDataPath();
  Report("DataPath", DataPath.str());
  Report("ProgramPath", ProgramPath.str());
}

void ProbeConfig() {
  TakeDataPath();
  ReadConfig(DataPath);
  Report("TimingWord", TimingWord);
  Report("GraphDriver", GraphDriver);
  Report("FileMode", FileMode);
  if (!Param("KIT_WRITE_TIMING").empty()) {
    TimingWord = static_cast<uint16_t>(IntParam("KIT_WRITE_TIMING"));
    GraphDriver = static_cast<int16_t>(IntParam("KIT_WRITE_DRIVER", GraphDriver));
    WriteConfig();
    Report("written", 1);
  }
}

void ProbeMeasure() {
  MeasureSpeed();
  Report("SpeedFactor", std::to_string(SpeedFactor));
}

// "avant" and "apres" on the text screen around one Pause: the trace times them.
void ProbePause() {
  SpeedFactor = std::stod(Param("KIT_SPEED", "1"));
  Write("avant");
  Pause(IntParam("KIT_UNITS", 50));
  Write("apres");
  Report("KeyWaiting", KeyPressed() ? 1 : 0);
  if (KeyPressed()) Report("Key", static_cast<uint8_t>(ReadKey()));
}

void ProbeDisplay() {
  TakeDataPath();
  ReadConfig(DataPath);
  if (!Param("KIT_PRESET_MODE").empty()) GraphMode = static_cast<int16_t>(IntParam("KIT_PRESET_MODE"));
  if (!Param("KIT_PRESET_DRIVER").empty()) GraphDriver = static_cast<int16_t>(IntParam("KIT_PRESET_DRIVER"));
  if (Param("KIT_NO_SETUP").empty()) SetupDisplay();
  Report("SetupDriver", GraphDriver);
  Report("SetupMode", GraphMode);
  Report("MenuPitch", MenuPitch);
  Report("MenuTop", MenuTop);
  Report("FlightStep", FlightStep);
  Report("FineStep", FineStep);
  Report("StepSize", StepSize);
  std::string flowers;
  for (uint8_t c : FlowerColours) flowers += std::to_string(c) + ",";
  Report("FlowerColours", flowers);
  Report("Slots", std::to_string(ClrBlack) + "," + std::to_string(ClrBlue) + "," + std::to_string(ClrLightGreen) +
                      "," + std::to_string(ClrRed) + "," + std::to_string(ClrMagenta) + "," +
                      std::to_string(ClrLightCyan) + "," + std::to_string(ClrYellow) + "," +
                      std::to_string(ClrWhite) + "," + std::to_string(ClrLightRed));
  FirstBeeAtOnce = true;
  OpenGraphics();
  Report("GraphDriver", GraphDriver);
  Report("GraphMode", GraphMode);
  Report("MaxX", GetMaxX());
  Report("MaxY", GetMaxY());
  Report("XScale", std::to_string(XScale));
  Report("YScale", std::to_string(YScale));
  Report("Aspect", std::to_string(Aspect));
  Report("ScaleX640", ScaleX(640));
  Report("ScaleY350", ScaleY(350));
  Report("FirstBeeAtOnce", FirstBeeAtOnce ? 1 : 0);
  Report("FileMode", FileMode);
}

// Each case on a row of its own, drawn in yellow by the caller.
void ProbeMarkers() {
  OpenDisplay();
  const std::string_view cases[] = {"\xE3QUITTER L'EXPERIENCE", "QUITTER", "(ESC)-quitter",
                                    "\xEE" "Elaborer des hypoth\x8Ases", "\xEE\xE3QUITTER",
                                    "\xEEQUITTER", "sans marque"};
  int y = 10;
  for (std::string_view text : cases) {
    SetColor(14);
    DrawMarkedText(20, y, text);
    Report("ColourAfter", GetColor());
    y += 20;
  }
}

void ReportZones(const std::string& tag) {
  Report(tag + ".count", HotZoneCount);
  for (int i = 0; i < HotZoneCount; ++i) {
    const HotZone& z = HotZones[i];
    Report(tag + "." + std::to_string(i), std::to_string(z.x1) + "," + std::to_string(z.y1) + "," +
                                              std::to_string(z.x2) + "," + std::to_string(z.y2) + "," +
                                              std::to_string(z.key));
  }
}

// The program waits for a key (left waiting by nothing else), so that a script can look at the screen.
void WaitForKey() {
  while (!KeyPressed()) {
  }
  ReadKey();
}

// The hint lines between two boxed notices; KIT_AT lists mouse positions "x,y;x,y" whose zone keys are
// asked.
void ProbeTextBox() {
  OpenDisplay();
  const std::string_view notice = "Bravo vous avez dress\x82 les abeilles";
  DrawTextBox(100, 150, notice, ClrWhite, ClrRed, ClrLightCyan, true, false);
  ReportZones("notice");
  ShowChoiceHint();
  ReportZones("choice");
  Report("ColourAfterChoice", GetColor());
  ShowContinueHint();
  ReportZones("continue");
  DrawTextBox(100, 150, notice, ClrWhite, ClrRed, ClrLightCyan, true, false);
  ReportZones("after");
  std::string at = Param("KIT_AT");
  std::string answers;
  while (!at.empty()) {
    const size_t semi = at.find(';');
    const std::string one = at.substr(0, semi);
    at = semi == std::string::npos ? "" : at.substr(semi + 1);
    const size_t comma = one.find(',');
    MouseX = static_cast<int16_t>(std::stoi(one.substr(0, comma)));
    MouseY = static_cast<int16_t>(std::stoi(one.substr(comma + 1)));
    answers += std::to_string(ZoneKeyAt()) + ",";
  }
  Report("ZoneKeys", answers);
  WaitForKey();
}

void ProbeReadText() {
  OpenDisplay();
  PanelFill = ClrBlue;
  PanelInk = ClrYellow;
  StopOnS = static_cast<uint8_t>(IntParam("KIT_STOP_ON_S"));
  BoxNumbers[0] = 12;
  BoxNumbers[1] = 3;
  BoxNumbers[2] = 45;
  BoxNumbers[3] = 7;
  SetColor(ClrWhite);
  PString<255> s;
  ReadText(100, 100, s, {.single = IntParam("KIT_SINGLE") != 0, .mouse = IntParam("KIT_MOUSE") != 0,
                         .columnPick = IntParam("KIT_COLUMNS") != 0,
                         .maxLen = static_cast<uint8_t>(IntParam("KIT_MAXLEN", 10))});
  Report("Text", s.str());
  Report("LastKey", LastKey);
  Report("LastTypedKey", LastTypedKey);
}

void ProbeWaitKey() {
  OpenDisplay();
  WaitKeyOrClick();
  Report("LastKey", LastKey);
  Report("KeyWaiting", KeyPressed() ? 1 : 0);
  if (KeyPressed()) Report("Next", static_cast<uint8_t>(ReadKey()));
}

void ProbeConfirm() {
  OpenDisplay();
  const bool quit = Param("KIT_TEXT") != "continue";
  const bool yes = AskConfirm(quit ? QuitConfirmText() : ContinueConfirmText(), 100, 100);
  Report("Answer", yes ? 1 : 0);
  Report("ConfirmDeclined", ConfirmDeclined);
  Report("InputText", InputText.str());
  Report("SavedCount", SavedCount);
  SetColor(ClrWhite);
  OutTextXY(400, 300, "fini");
  WaitForKey();
}

// A pattern on the screen, panels saved over it and drawn, then taken off again.
void ProbeBackground() {
  OpenDisplay();
  for (int x = 0; x < 640; x += 16) {
    SetFillStyle(SolidFill, static_cast<uint16_t>(x / 16 % 15 + 1));
    Bar(x, 0, x + 15, 349);
  }
  auto sum = [] {
    uint64_t s = 0;
    for (int y = 0; y < 350; y += 3)
      for (int x = 0; x < 640; x += 3) s = s * 31 + GetPixel(x, y);
    return s;
  };
  const uint64_t original = sum();
  RestoreBackground();  // nothing saved: nothing happens
  Report("EmptyRestore", sum() == original ? 1 : 0);
  // Seven nested panels: one more than the stack holds.
  uint64_t underPanel[7];
  for (int i = 0; i < 7; ++i) {
    underPanel[i] = sum();
    SaveBackground(50 + 20 * i, 40 + 15 * i, 250 + 20 * i, 140 + 15 * i);
    SetFillStyle(SolidFill, ClrBlack);
    Bar(50 + 20 * i, 40 + 15 * i, 250 + 20 * i, 140 + 15 * i);
  }
  Report("Depth", SavedCount);
  std::string restored;
  for (int i = 6; i >= 2; --i) {
    RestoreBackground();
    restored += sum() == underPanel[i] ? "1" : "0";
  }
  Report("Restored", restored);
  Report("DepthAfter", SavedCount);
  SaveBackground(0, 0, 100, 100);
  SaveBackground(0, 0, 100, 100);
  ForgetBackgrounds();
  Report("Forgotten", SavedCount);
}

// Creating par_ab.dat fails while a directory of that name stands in the current directory.
void ProbeWriteRetry() {
  OpenDisplay();
  TimingWord = 1000;
  WriteConfig();
  Report("written", 1);
}

// A write of par_ab.dat cut off by the end of the process, before Close.
void ProbeKilledWrite() {
  DosFile f;
  Assign(f, "par_ab.dat");
  Rewrite(f, 1);
  uint8_t half[100] = {};
  BlockWrite(f, half, sizeof half);
  raise(SIGKILL);
}

void Body() {
  const std::string probe = Param("KIT_PROBE");
  if (probe == "datapath") ProbeDataPath();
  else if (probe == "config") ProbeConfig();
  else if (probe == "measure") ProbeMeasure();
  else if (probe == "pause") ProbePause();
  else if (probe == "display") ProbeDisplay();
  else if (probe == "markers") ProbeMarkers();
  else if (probe == "textbox") ProbeTextBox();
  else if (probe == "readtext") ProbeReadText();
  else if (probe == "waitkey") ProbeWaitKey();
  else if (probe == "confirm") ProbeConfirm();
  else if (probe == "background") ProbeBackground();
  else if (probe == "writeretry") ProbeWriteRetry();
  else if (probe == "killedwrite") ProbeKilledWrite();
  else Report("unknown", probe);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "kit_probe", Body); }

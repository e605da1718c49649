// The timing calibration.
#include "calibration.h"

#include <string>

#include "config.h"
#include "crt.h"
#include "dance_player.h"
#include "dos.h"
#include "flights.h"
#include "graph.h"
#include "key_waits.h"
#include "kit_state.h"
#include "sociale_state.h"
#include "text_boxes.h"
#include "timing.h"

// Only spans under a minute come out right. From 58.90 to 2.10, c is 10 - 90 = -80, borrowed to 20
// with s down to 1; s is below 58 and becomes 61, giving 3 * 100 + 20 = 320.
long CalibrationHundredths(uint16_t s1, uint16_t c1, uint16_t s2, uint16_t c2) {
  long c = static_cast<long>(c2) - c1, s = s2;
  if (c < 0) {
    c += 100;
    --s;
  }
  if (s < s1) s += 60;  // the minute changed; minutes and hours do not count
  return (s - s1) * 100 + c;
}

void CheckCalibration() {
  CalibrationRun = ConfigRecord[CfgRecalibrate] == '#' || ModeArgument.view().find('A') != std::string_view::npos;
  if (CalibrationRun) {
    ConfigRecord[CfgRecalibrate] = 0;
    ClearDevice();
    FlightCounter = 0;
    FlightDelay = 0;
    StepSize = FineStep;
    KeyStop = false;
    FlushKeys();
    DrawTextBox(1, 4, "Appuyez sur une touche s.v.p..", ClrYellow, ClrRed, ClrWhite, false, true);
    SetFillStyle(EmptyFill, 0);
    Bar(200, 30, 500, 50);
    while (!KeyPressed()) {
      // the key stays waiting: it ends the tenth tour of the dance
    }
    // The request is answered: the dance plays under its own notice alone.
    DrawTextBox(1, 4, "Appuyez sur une touche s.v.p..", ClrBlack, ClrBlack, ClrBlack, false, true);
    FlightDelay = 0;
    const bool cga = GraphDriver == CGA;
    PlayRecordedDance(4, 1, 1, cga ? XScale : 1.0, cga ? YScale : 1.0);
    uint16_t h, m, s, c;
    GetTime(h, m, s, c);
    const long elapsed = CalibrationHundredths(FlightStartTime.second, FlightStartTime.hundredths, s, c);
    TimingWord = static_cast<uint16_t>(elapsed / 3);
    OutTextXY(10, 8, std::to_string(TimingWord));
    WriteConfig();
  }
  SetFlightDelay(5.0);
  FlightCounter = 10;
  if (CalibrationRun) CloseGraph();
}

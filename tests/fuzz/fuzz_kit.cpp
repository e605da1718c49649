// Graphics opened by the kit on a chosen display (see fuzz_kit.h).
#include "fuzz_kit.h"

#include "display_setup.h"
#include "fuzz_machine.h"
#include "graph.h"
#include "kit_state.h"

void FuzzOpenKitGraphics(mach::Adapter adapter) {
  FuzzSetDisplay(adapter);
  const int16_t driver = adapter == mach::Adapter::CGA ? CGA : adapter == mach::Adapter::Hercules ? HercMono : EGA;
  ConfigRecord = PString<255>{};
  ConfigRecord[CfgDriver] = static_cast<uint8_t>(driver);
  GraphDriver = driver;
  GraphMode = 0;
  DataPath.assign({});
  ProgramPath.assign({});
  SpeedFactor = 1.0;
  SetupDisplay();
  OpenGraphics();
}

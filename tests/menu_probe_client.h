// Runs the menu probe (tests/programs/menu_probe.cpp) headless and reads back its report, as the kit
// probe's client does for its own program.
#pragma once
#include "kit_probe_client.h"

namespace kittest {

inline ProbeRun RunMenuProbe(Probe p) {
  p.program = "menu_probe";
  return RunProbe(p);
}

}  // namespace kittest

// Runs the menu probe (tests/programs/menu_probe.cpp) headless and reads back its report, as the kit
// probe's client does for its own program.
#pragma once
#include <string>

#include "kit_probe_client.h"

namespace kittest {

inline ProbeRun RunMenuProbe(const Probe& p) {
  ProbeRun r;
  r.workDir = p.workDir.empty() ? harness::TempDir("kit2") : p.workDir;
  harness::Options o;
  o.program = harness::TestProgram("menu_probe");
  o.args = p.args;
  o.script = p.script;
  o.workDir = r.workDir;
  o.env = p.env;
  o.env["KIT_PROBE"] = p.name;
  r.run = harness::RunHeadless(o);
  const std::string report = harness::ReadFile(r.workDir + "/probe.txt");
  size_t start = 0;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    const std::string line = report.substr(start, end - start);
    const size_t eq = line.find('=');
    if (eq != std::string::npos) r.values[line.substr(0, eq)].push_back(line.substr(eq + 1));
    start = end + 1;
  }
  return r;
}

}  // namespace kittest

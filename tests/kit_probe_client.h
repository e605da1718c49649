// Runs the kit probe (tests/programs/kit_probe.cpp) headless and reads back its report.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "harness.h"

namespace kittest {

struct ProbeRun {
  harness::Run run;
  std::string workDir;
  std::map<std::string, std::vector<std::string>> values;  // every "name=value" line of probe.txt

  // The last value reported under name ("" when none).
  std::string Value(const std::string& name) const {
    const auto it = values.find(name);
    return it == values.end() || it->second.empty() ? "" : it->second.back();
  }
  // The `text` events of the trace: X, Y, colour, text.
  std::vector<std::vector<std::string>> Texts() const { return run.Events("text"); }
  // The `text` events whose text is exactly `text` (UTF-8).
  std::vector<std::vector<std::string>> TextsOf(const std::string& text) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& t : Texts())
      if (t.size() >= 4 && t[3] == text) out.push_back(t);
    return out;
  }
};

struct Probe {
  std::string name = {};                          // KIT_PROBE
  std::string script = {};                        // input script
  std::map<std::string, std::string> env = {};    // KIT_* parameters and machine settings
  std::vector<std::string> args = {};
  std::string workDir = {};                       // "" a fresh one
  std::string program = "kit_probe";              // the probe program of the test binaries
};

inline ProbeRun RunProbe(const Probe& p) {
  ProbeRun r;
  r.workDir = p.workDir.empty() ? harness::TempDir(p.program) : p.workDir;
  harness::Options o;
  o.program = harness::TestProgram(p.program);
  o.args = p.args;
  o.script = p.script;
  o.workDir = r.workDir;
  o.env = p.env;
  o.env["KIT_PROBE"] = p.name;
  r.run = harness::RunHeadless(o);
  r.values = harness::ReadReport(r.workDir + "/probe.txt");
  return r;
}

}  // namespace kittest

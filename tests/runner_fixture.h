// Running the exercise runner headless on small exercise files, and reading back what it wrote.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace runner {

// An exercise source (UTF-8, LF line ends) as the build installs it: code page 437, CR LF.
std::string Converted(const std::string& utf8);
// The source text of tests/fixtures/runner/NAME.
std::string Fixture(const std::string& name);

// A fresh directory holding the given files (name, bytes already in the runner's form).
std::string MakeDir(const std::vector<std::pair<std::string, std::string>>& files);
// The DOS path of a file of a host directory, as APIVOL passes it: "C:\tmp\...\NAME".
std::string DosPath(const std::string& hostDir, const std::string& name);

// tutorat3 with the argument `argument`, in the current directory `workDir`.
harness::Run RunRunner(const std::string& workDir, const std::string& argument, const std::string& script,
                       const std::map<std::string, std::string>& env = {});

// The text-screen writes of a run, in order.
struct Write {
  int column = 0, row = 0, ink = 0, back = 0;
  std::string text;  // UTF-8
};
std::vector<Write> Writes(const harness::Run& run);
// The last write whose text contains `text` (nullptr when none).
const Write* LastWrite(const std::vector<Write>& writes, const std::string& text);
// The last write that starts exactly at a cell.
const Write* LastWriteAt(const std::vector<Write>& writes, int column, int row);
// Characters (not bytes) of a UTF-8 text.
int Columns(const std::string& utf8);

// Mouse driver coordinates of a text cell (1-based column and row).
std::string Cell(int column, int row);

// The run ended by itself, cleanly.
void ExpectCleanEnd(const harness::Run& run);

}  // namespace runner

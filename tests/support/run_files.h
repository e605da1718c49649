// What the tests and the benchmarks read and write around a run of the package: whole files, fresh
// temporary directories (removed when the process ends; APIVOL_KEEP_TEMP=1 keeps them for a look at
// what a failing run left), and the trace's lines split at tabs.
#pragma once
#include <string>
#include <vector>

namespace support {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// A fresh directory apivol-TAG-XXXXXX under the temporary directory; empty when none can be made.
std::string TempDir(const std::string& tag);

// The tab-separated fields of a trace line, and every line of OUT_DIR/trace.log so split.
std::vector<std::string> SplitTabs(const std::string& line);
std::vector<std::vector<std::string>> ReadTrace(const std::string& outDir);

}  // namespace support

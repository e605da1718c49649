// Files, temporary directories and traces of the runs of the tests and the benchmarks.
#include "run_files.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace support {

namespace {

std::vector<std::string>& CreatedDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

// Runs at normal process exit, through atexit. APIVOL_KEEP_TEMP is judged by its first character
// alone, so "1" and "10" both keep the directories.
void RemoveCreatedDirs() {
  if (const char* keep = std::getenv("APIVOL_KEEP_TEMP"); keep && *keep == '1') return;
  for (const auto& dir : CreatedDirs()) {
    std::error_code ignored;
    // Removing entries needs write and search rights on the directory, so the owner's rights are
    // added first, on the top directory only. Errors go to `ignored`, so one stubborn directory
    // does not stop the others being removed.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }
}

}  // namespace

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir(const std::string& tag) {
  std::error_code none;
  const fs::path base = fs::temp_directory_path(none);
  std::string pattern = ((none ? fs::path("/tmp") : base) / ("apivol-" + tag + "-XXXXXX")).string();
  // mkdtemp replaces the XXXXXX in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) return {};
  // Calling CreatedDirs() before atexit matters: statics are destroyed in reverse order, so the
  // list outlives the handler that reads it. The empty test registers the handler once.
  if (CreatedDirs().empty()) std::atexit(RemoveCreatedDirs);
  CreatedDirs().push_back(pattern);
  return pattern;
}

// Empty fields are kept: "a\t\tb" gives "a", "" and "b", and an empty line gives one empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

std::vector<std::vector<std::string>> ReadTrace(const std::string& outDir) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream s(ReadFile(outDir + "/trace.log"));
  std::string line;
  while (std::getline(s, line)) lines.push_back(SplitTabs(line));
  return lines;
}

}  // namespace support

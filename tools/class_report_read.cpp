// Reading the journals of a class. A line is a result when it has the columns of the journal (with or
// without the last one, the machine), a date and an hour of their form, a success rate from 0 to 100
// and a try number; anything else (a line cut by a full disk or a stopped machine, two lines glued,
// another file's lines) is counted and skipped.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "class_report.h"
#include "journal_line.h"

namespace fs = std::filesystem;

namespace {

bool OfForm(const std::string& text, const char* form) {  // form: '9' a digit, any other itself
  const std::string f = form;
  if (text.size() != f.size()) return false;
  for (size_t i = 0; i < f.size(); ++i)
    if (f[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != f[i]) return false;
  return true;
}

bool Number(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

void ReadFile(const fs::path& path, JournalReading& r, std::set<std::string>& seen) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    r.unreadable.push_back(path.string());
    return;
  }
  ++r.files;
  using namespace journal_line;
  const std::string header = Header, olderHeader = header.substr(0, header.rfind(';'));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line == header || line == olderHeader) continue;
    const std::vector<std::string> f = Split(line);
    JournalEntry e;
    int tryNumber = 0;
    const bool whole = (f.size() == Columns || f.size() == Columns - 1) && OfForm(f[Date], "9999-99-99") &&
                       OfForm(f[Hour], "99:99:99") && !f[Account].empty() && !f[Exercise].empty() &&
                       Number(f[Percent], 0, 100, e.percent) && Number(f[Try], 1, 999999, tryNumber);
    if (!whole) {
      ++r.bad;
      continue;
    }
    if (!seen.insert(line).second) {
      ++r.repeated;
      continue;
    }
    e.when = f[Date] + " " + f[Hour];
    e.account = f[Account];
    e.program = f[Program];
    e.exercise = f[Exercise];
    if (f.size() == Columns) e.machine = f[Machine];
    e.order = static_cast<int>(r.entries.size());
    r.entries.push_back(e);
  }
}

bool IsCsv(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
  return ext == ".csv";
}

}  // namespace

JournalReading ReadJournals(const std::vector<std::string>& paths) {
  JournalReading r;
  std::set<std::string> seen;
  for (const std::string& p : paths) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      std::vector<fs::path> files;
      for (auto it = fs::recursive_directory_iterator(p, fs::directory_options::skip_permission_denied, ec);
           !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && IsCsv(it->path())) files.push_back(it->path());
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) ReadFile(f, r, seen);
    } else {
      ReadFile(p, r, seen);
    }
  }
  return r;
}

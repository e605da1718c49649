// The results journal: one CSV line a result, appended with a single write and flushed at once.
//
// Columns, separated by ';' (what a French spreadsheet reads without being asked): date, heure,
// compte, programme, exercice, reussite (percent), essai (1 for the first line of that account,
// program and exercise in this file), detail. Text is UTF-8; a field that holds ';' or '"' is quoted.
#include "journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cp437.h"
#include "private/machine_services.h"
#include "program.h"

namespace {

constexpr const char* Header = "date;heure;compte;programme;exercice;reussite;essai;detail\n";

std::string Field(std::string_view text) {
  if (text.find_first_of(";\"\n") == std::string_view::npos) return std::string(text);
  std::string q = "\"";
  for (char c : text) {
    if (c == '\n') c = ' ';
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string Account() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
  return std::to_string(getuid());
}

// Splits a journal line into its fields (quotes as Field writes them).
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') out.back() += '"', ++i;
      else if (c == '"') quoted = false;
      else out.back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// 1 + the lines of the same account, program and exercise already in the journal.
int TryNumber(const std::string& path, const std::string& account, const std::string& program,
              const std::string& exercise) {
  std::ifstream in(path);
  int tries = 1;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = Split(line);
    if (f.size() >= 5 && f[2] == account && f[3] == program && f[4] == exercise) ++tries;
  }
  return tries;
}

void MakeDirectories(const std::string& dir) {
  for (size_t at = dir.find('/', 1); ; at = dir.find('/', at + 1)) {
    mkdir(dir.substr(0, at).c_str(), 0755);
    if (at == std::string::npos) return;
  }
}

}  // namespace

void JournalResult(std::string_view exercise, int percent, std::string_view detail) {
  const std::string path = mach::M().settings.journalPath;
  if (path.empty()) return;
  const std::string account = Account(), program = ProgramName(), name = cp437::ToUtf8(exercise);
  const int tries = TryNumber(path, account, program, name);

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16], hour[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  std::strftime(hour, sizeof hour, "%H:%M:%S", &local);
  std::ostringstream line;
  line << date << ';' << hour << ';' << Field(account) << ';' << Field(program) << ';' << Field(name) << ';'
       << percent << ';' << tries << ';' << Field(cp437::ToUtf8(detail)) << '\n';

  // The directory of the default journal is made on first use; any failure leaves the pupil's run as
  // it was, with one line on the error stream.
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) MakeDirectories(path.substr(0, slash));
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  bool written = false;
  if (fd >= 0) {
    std::string text = line.str();
    if (lseek(fd, 0, SEEK_END) == 0) text = Header + text;
    written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
  }
  if (!written) std::fprintf(stderr, "%s: journal des résultats non écrit : %s\n", ProgramName(), path.c_str());
}

void JournalScore(std::string_view exercise, int right, int wrong) {
  const int answers = right + wrong;
  if (answers <= 0) return;
  JournalResult(exercise, right * 100 / answers, std::to_string(right) + " sur " + std::to_string(answers));
}

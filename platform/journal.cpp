// The results journal: one CSV line a result (journal_line.h), which may be a file that every machine
// of a room appends to at once on a network folder (NFS, SMB).
//
// Each line is appended under a POSIX record lock on the whole file (fcntl locks are the ones that
// network file systems carry to their server; appending alone is not safe there): the try number is
// counted, the line written and, on a network file system, pushed to the server, all under the lock.
// A line is whole or not at all: a write that falls short (a full disk, a quota) is cut back to the
// length the file had, and a line always starts on a fresh line, whatever an earlier fault left. A
// lock that cannot be had within a second (a machine that holds it and hangs, a server without
// locks) costs the pupil nothing: the line is appended without it, and the error stream says so.
#include "journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "cp437.h"
#include "journal_line.h"
#include "private/machine_services.h"
#include "program.h"

namespace {

std::string Account() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
  return std::to_string(getuid());
}

std::string MachineName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

// The file's first `size` bytes, read through the locked descriptor (a POSIX lock belongs to the
// process and the file: closing any other descriptor of the file would drop it).
std::string ReadAll(int fd, off_t size) {
  std::string text(static_cast<size_t>(size), '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return text;
}

// 1 + the lines of the same account, program and exercise already in the journal.
int TryNumber(const std::string& text, const std::string& account, const std::string& program,
              const std::string& exercise) {
  int tries = 1;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    if (line.find(exercise) != std::string_view::npos) {
      const auto f = journal_line::Split(line);
      if (f.size() > journal_line::Exercise && f[journal_line::Account] == account &&
          f[journal_line::Program] == program && f[journal_line::Exercise] == exercise)
        ++tries;
    }
    at = end + 1;
  }
  return tries;
}

// Network file systems keep a write in the client's cache: it reaches the server (or fails for lack
// of space there) only when pushed.
bool OnNetwork(int fd) {
  struct statfs fs{};
  if (fstatfs(fd, &fs) != 0) return false;
  const unsigned long type = static_cast<unsigned long>(fs.f_type);
  return type == 0x6969 /* NFS */ || type == 0x517B /* SMB */ || type == 0xFF534D42 /* CIFS */ ||
         type == 0xFE534D42 /* SMB2 */;
}

void MakeDirectories(const std::string& dir) {
  for (size_t at = dir.find('/', 1); ; at = dir.find('/', at + 1)) {
    mkdir(dir.substr(0, at).c_str(), 0755);
    if (at == std::string::npos) return;
  }
}

// The date and the hour fields of a line, read from the clock once so that they agree at midnight.
std::string DateAndHour() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d;%H:%M:%S", &local);
  return text;
}

}  // namespace

void JournalResult(std::string_view exercise, int percent, std::string_view detail) {
  using journal_line::Field;
  const std::string path = mach::M().settings.journalPath;
  if (path.empty()) return;
  const std::string account = Account(), program = ProgramName(), name = cp437::ToUtf8(exercise);

  // The directory of the default journal is made on first use; any failure leaves the pupil's run as
  // it was, with one line on the error stream.
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) MakeDirectories(path.substr(0, slash));
  const int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "%s: journal des résultats non écrit : %s\n", ProgramName(), path.c_str());
    return;
  }
  const bool locked = mach::LockWholeFile(fd);
  if (!locked)
    std::fprintf(stderr, "%s: journal des résultats écrit sans verrou (occupé ou refusé) : %s\n", ProgramName(),
                 path.c_str());
  struct stat st{};
  const off_t before = fstat(fd, &st) == 0 ? st.st_size : 0;
  const std::string text = ReadAll(fd, before);

  std::string out = before == 0                        ? std::string(journal_line::Header) + "\n"
                    : !text.empty() && text.back() != '\n' ? "\n"
                                                           : "";
  out += DateAndHour() + ';' + Field(account) + ';' + Field(program) + ';' +
         Field(name) + ';' + std::to_string(percent) + ';' + std::to_string(TryNumber(text, account, program, name)) +
         ';' + Field(cp437::ToUtf8(detail)) + ';' + Field(MachineName()) + '\n';
  bool written = write(fd, out.data(), out.size()) == static_cast<ssize_t>(out.size());
  if (written && OnNetwork(fd)) written = fdatasync(fd) == 0;
  // Half a line is taken back; without the lock another machine's line may follow ours, so it stays.
  if (!written && locked && ftruncate(fd, before) != 0)
    std::fprintf(stderr, "%s: journal des résultats : une ligne coupée n'a pu être retirée : %s\n", ProgramName(),
                 path.c_str());
  if (close(fd) != 0) written = false;
  if (written) mach::HostFileWritten(path);
  if (!written) std::fprintf(stderr, "%s: journal des résultats non écrit : %s\n", ProgramName(), path.c_str());
}

void JournalScore(std::string_view exercise, int right, int wrong) {
  const int answers = right + wrong;
  if (answers <= 0) return;
  JournalResult(exercise, right * 100 / answers, std::to_string(right) + " sur " + std::to_string(answers));
}

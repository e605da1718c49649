// A program that reports results as an exercise does, for the journal tests: JOURNAL_PROBE_LINES
// results of the exercise JOURNAL_PROBE_NAME, the i-th with i % 101 percent and the detail
// "ligne i" followed by JOURNAL_PROBE_PAD dots (long lines fill a disk sooner). JOURNAL_PROBE_FSIZE,
// when given, is the largest file the program may then write, in bytes (as a quota would have it).
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "journal.h"
#include "program.h"
#include "probe_report.h"

namespace {

void Body() {
  const std::string name = probe::Param("JOURNAL_PROBE_NAME", "SONDE");
  const int lines = probe::IntParam("JOURNAL_PROBE_LINES", 1);
  const std::string pad(static_cast<size_t>(probe::IntParam("JOURNAL_PROBE_PAD", 0)), '.');
  if (const int limit = probe::IntParam("JOURNAL_PROBE_FSIZE"); limit > 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the program
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = static_cast<rlim_t>(limit);
    setrlimit(RLIMIT_FSIZE, &size);
  }
  for (int i = 0; i < lines; ++i) JournalResult(name, i % 101, "ligne " + std::to_string(i) + pad);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "journal_probe", Body); }

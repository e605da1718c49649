// The trace of the chain: one line an event, appended by every program of the chain.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "private/machine_services.h"
#include "program.h"

namespace mach {

namespace {
int traceFd = -2;  // -2 not opened yet, -1 no trace
}

bool TraceOn() {
  if (traceFd == -2) {
    const char* dir = M().settings.outDir;
    if (!dir[0]) {
      traceFd = -1;
    } else {
      const std::string path = std::string(dir) + "/trace.log";
      traceFd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
  }
  return traceFd >= 0;
}

void Trace(std::string_view event, std::string_view details) {
  if (!TraceOn()) return;
  std::string line = std::to_string(NowUs() / 1000);
  line += '\t';
  line += ProgramName();
  line += '\t';
  line += event;
  if (!details.empty()) {
    line += '\t';
    line += details;
  }
  line += '\n';
  // One write per line, so that lines of the programs of a chain never mix.
  const ssize_t written = write(traceFd, line.data(), line.size());
  (void)written;
}

}  // namespace mach

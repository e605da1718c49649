// Child programs: Exec runs a program of the chain on this same machine and waits for it.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cp437.h"
#include "dos.h"
#include "files.h"
#include "private/machine_services.h"

namespace {

uint16_t exitCode = 0;

// DosError for a program that cannot be started: 0 when `host` is an executable file.
int Startable(const std::string& host) {
  if (host.empty()) return 3;
  struct stat st {};
  if (stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(host.c_str(), X_OK) != 0) return 2;
  return 0;
}

}  // namespace

void Exec(std::string_view program, std::string_view commandLine) {
  DosError = 0;
  while (!program.empty() && (program.back() == ' ' || program.back() == '\t')) program.remove_suffix(1);
  mach::Trace("exec", cp437::ToUtf8(program) + "\t" + cp437::ToUtf8(commandLine));
  const std::string host = HostPath(program);
  if (const int err = Startable(host)) {
    DosError = err;
    return;
  }
  std::vector<std::string> args{host};
  for (const auto& a : dosargs::SplitCommandLine(commandLine)) args.push_back(cp437::ToUtf8(a));
  ++mach::M().chain.depth;
  const mach::ChildEnd end = mach::RunChild(host, args);
  --mach::M().chain.depth;
  if (!end.started) {
    DosError = end.dosError;
    return;
  }
  if (end.exited) {
    exitCode = static_cast<uint16_t>(end.code);
    mach::Trace("exit", std::to_string(exitCode));
    // The input script ended or went idle in the child: the whole chain ends.
    if (exitCode == 124 || exitCode == 125) mach::EndProgram(exitCode);
  } else {
    exitCode = 0x100;
    mach::Trace("exit", "signal " + std::to_string(end.code));
  }
}

uint16_t DosExitCode() { return exitCode; }

void SwapVectors() {}

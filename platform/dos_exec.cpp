// Child programs: Exec runs a program of the chain on this same machine and waits for it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

extern char** environ;

namespace {

uint16_t exitCode = 0;

// This program's environment with the machine's descriptor set for the child.
std::vector<std::string> ChildEnvironment() {
  const std::string prefix = std::string(mach::MachineFdVariable()) + "=";
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) env.emplace_back(*e);
  env.push_back(prefix + std::to_string(mach::MachineFd()));
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// DosError for a program that cannot be started: 0 when `host` is an executable file.
int Startable(const std::string& host) {
  if (host.empty()) return 3;
  struct stat st {};
  if (stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(host.c_str(), X_OK) != 0) return 2;
  return 0;
}

// Starts the child; returns its pid, or -1 with DosError set when it could not be started.
pid_t Start(const std::string& host, std::vector<std::string>& args, std::vector<std::string>& env) {
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    DosError = 8;
    return -1;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    execve(host.c_str(), argv.data(), envp.data());
    const int err = errno;
    const ssize_t w = write(report[1], &err, sizeof err);
    (void)w;
    _exit(127);
  }
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    DosError = 8;
    return -1;
  }
  // The report pipe closes at the child's execve; an errno arrives when execve failed.
  int err = 0;
  ssize_t got;
  do got = read(report[0], &err, sizeof err);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof err)) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    DosError = err == ENOENT ? 2 : err == ENOEXEC ? 11 : err == ENOMEM ? 8 : 5;
    return -1;
  }
  return pid;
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
  std::vector<std::string> env = ChildEnvironment();

  ++mach::M().chain.depth;
  const pid_t pid = Start(host, args, env);
  if (pid < 0) {
    --mach::M().chain.depth;
    return;
  }
  int status = 0;
  mach::BackendWaitChild(pid, status);
  --mach::M().chain.depth;

  if (WIFEXITED(status)) {
    exitCode = static_cast<uint16_t>(WEXITSTATUS(status));
    mach::Trace("exit", std::to_string(exitCode));
    // The input script ended or went idle in the child: the whole chain ends.
    if (exitCode == 124 || exitCode == 125) mach::EndProgram(exitCode);
  } else {
    exitCode = 0x100;
    mach::Trace("exit", "signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0));
  }
}

uint16_t DosExitCode() { return exitCode; }

void SwapVectors() {}

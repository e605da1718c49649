// The common set-up of the fuzz targets (see fuzz_machine.h).
#include "fuzz_machine.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dos.h"
#include "files.h"
#include "graph.h"

namespace {
std::string workDir;
std::string startDir;  // libFuzzer's: the paths it is given are relative to it

void Die(const char* what) {
  std::perror(what);
  std::abort();
}

void RemoveWorkDir() {
  std::error_code ignored;
  std::filesystem::remove_all(workDir, ignored);
}
}  // namespace

void FuzzMachineStart(const char* programName, std::string_view script) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/apivol-fuzz-XXXXXX";
  // mkdtemp replaces the six X in place, so workDir can be taken only afterwards; FuzzWriteFile
  // needs it for the script below.
  if (!mkdtemp(pattern.data())) Die("mkdtemp");
  workDir = pattern;
  std::atexit(RemoveWorkDir);
  char here[4096];
  if (!getcwd(here, sizeof here)) Die("getcwd");
  startDir = here;
  // The last argument 1 overwrites an inherited value and the unsets drop the others, so these
  // settings do not depend on the caller's environment.
  setenv("APIVOL_SCREEN", "headless", 1);
  setenv("APIVOL_CLOCK", "virtual", 1);
  setenv("APIVOL_IDLE", "0.05", 1);
  setenv("APIVOL_SOUND", "0", 1);
  setenv("APIVOL_PRINTER", "none", 1);
  setenv("APIVOL_SEED", "1", 1);
  setenv("APIVOL_MOUSE", "1", 1);
  unsetenv("APIVOL_DISPLAY");
  unsetenv("APIVOL_START");
  unsetenv("APIVOL_OUT");
  unsetenv("APIVOL_MACHINE_FD");
  if (script.empty()) {
    unsetenv("APIVOL_INPUT");
  } else {
    FuzzWriteFile("input.script", script);
    setenv("APIVOL_INPUT", (workDir + "/input.script").c_str(), 1);
  }
  mach::MachineStart(programName);
}

// The programs leave their heap to the end of the program, which a fatal error reaches from
// anywhere: what a run leaves reserved is no fault.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

const std::string& FuzzDir() { return workDir; }

void FuzzWriteFile(std::string_view name, const uint8_t* data, size_t size) {
  const std::string path = workDir + "/" + std::string(name);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Die(path.c_str());
  size_t done = 0;
  // write may take fewer bytes than asked: if it takes 4 of 10, the next call sends 6 from data +
  // 4. Size 0 skips the loop and leaves an empty file.
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) Die(path.c_str());
    done += static_cast<size_t>(n);
  }
  close(fd);
}

void FuzzWriteFile(std::string_view name, std::string_view text) {
  FuzzWriteFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// FuzzResetMachine does not set the adapter, so a choice holds for later runs until the next call.
void FuzzSetDisplay(mach::Adapter adapter) { mach::M().settings.adapter = adapter; }

void FuzzResetMachine() {
  mach::MachineState& m = mach::M();
  mach::FlushKeys();
  mach::SetMouseButtons(0);
  m.script = mach::ScriptState{};
  m.clock.nowUs = 0;
  m.clock.lastDelayUs = 0;
  m.clock.waitedUs = 0;
  m.clock.pollsSinceDelay = 0;
  // The script starts once its state is new and the clock is at zero, so each run plays it from
  // virtual time 0.
  mach::ScriptStart();
  Randomize();
  // Reading IOResult clears the pending error; a code left by the last run would otherwise reach
  // this one.
  IOResult();
  SetIOChecks(true);
  FileMode = 2;
  CloseGraph();
  mach::SetTextMode();
  if (chdir(workDir.c_str()) != 0) Die("chdir");
}

void FuzzCloseFiles() {
  dosfiles::FinishOpenFiles();
  IOResult();
  if (chdir(startDir.c_str()) != 0) Die("chdir");
  // Descriptors of files of the working directory that the run left open.
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return;
  // The closing slash keeps a sibling such as /tmp/ab from matching /tmp/a.
  const std::string prefix = workDir + "/";
  const int own = dirfd(fds);
  while (const dirent* e = readdir(fds)) {
    const int fd = std::atoi(e->d_name);
    // atoi turns . and .. into 0, which is standard input; own is the descriptor being listed and
    // must last until closedir.
    if (e->d_name[0] == '.' || fd == own) continue;
    char target[4096];
    // readlink writes no terminator, hence the byte kept free for it.
    const ssize_t n = readlink((std::string("/proc/self/fd/") + e->d_name).c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    target[n] = '\0';
    if (std::string_view(target).substr(0, prefix.size()) == prefix) close(fd);
  }
  closedir(fds);
}

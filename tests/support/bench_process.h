// Starting a program of the package for a measure, and reading what it costs: the processor time of a
// process and of every process it started (its chain), from /proc.
#pragma once
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run_files.h"

namespace bench {

using support::ReadFile;
using support::TempDir;
using support::WriteFile;

inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void SleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

inline bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The processor time of every thread of a process, in seconds, to the nanosecond as the scheduler
// counts it (-1 where the kernel does not say): the clock ticks of /proc/PID/stat are 10 ms, a tenth
// of a per cent over 10 s for each process of a chain, too coarse beside a goal of half a per cent.
inline double ScheduledSeconds(int pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(tasks.c_str());
  if (!d) return -1;
  unsigned long long ns = 0;
  bool any = false;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::istringstream line(ReadFile(tasks + "/" + e->d_name + "/schedstat"));
    unsigned long long onCpu = 0;
    if (line >> onCpu) {
      ns += onCpu;
      any = true;
    }
  }
  closedir(d);
  return any ? static_cast<double>(ns) / 1e9 : -1;
}

// One process as /proc shows it: its name, parent, and processor time (user + system) in seconds.
struct ProcessTime {
  int pid = 0, parent = 0;
  std::string name;
  double cpu = 0;
};

inline bool ReadProcess(int pid, ProcessTime& p) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t open = stat.find('('), close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return false;
  p.pid = pid;
  p.name = stat.substr(open + 1, close - open - 1);
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  // Fields after the name: state (3), parent (4) ... utime (14), stime (15).
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 3 && (field == "Z" || field == "X")) return false;
    if (i == 4) p.parent = std::stoi(field);
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  // The ticks count the threads that have ended too, the scheduler's figure only those alive.
  const double ticks = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  p.cpu = std::max(ticks, ScheduledSeconds(pid));
  return true;
}

// The process `root` and all its descendants that are alive, by pid.
inline std::map<int, ProcessTime> Chain(int root) {
  std::map<int, ProcessTime> all;
  if (DIR* d = opendir("/proc")) {
    while (dirent* e = readdir(d)) {
      const int pid = std::atoi(e->d_name);
      ProcessTime p;
      if (pid > 0 && ReadProcess(pid, p)) all[pid] = p;
    }
    closedir(d);
  }
  std::map<int, ProcessTime> chain;
  if (!all.count(root)) return chain;
  chain[root] = all[root];
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, p] : all)
      if (!chain.count(pid) && chain.count(p.parent)) {
        chain[pid] = p;
        grew = true;
      }
  }
  return chain;
}

struct Spawn {
  std::string program;
  std::vector<std::string> args;
  std::string workDir;
  std::map<std::string, std::string> env;  // set over the bench's own environment
};

// Starts a program in its own process group, its output thrown away; it dies with the bench.
inline int Start(const Spawn& s) {
  const int pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    unsetenv("APIVOL_MACHINE_FD");
    for (const char* name : {"APIVOL_INPUT", "APIVOL_OUT", "APIVOL_CLOCK", "APIVOL_SCREEN", "APIVOL_IDLE"})
      unsetenv(name);
    for (const auto& [k, v] : s.env) setenv(k.c_str(), v.c_str(), 1);
    if (!s.workDir.empty() && chdir(s.workDir.c_str()) != 0) _exit(126);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(s.program.c_str()));
    for (const auto& a : s.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(s.program.c_str(), argv.data());
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);
  return pid;
}

// Ends the process group of a started program and reaps it.
inline void Stop(int pid) {
  if (pid <= 0) return;
  kill(-pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

// Waits for the program to end by itself (at most `seconds`); its exit code, or -1.
inline int WaitEnd(int pid, double seconds) {
  const double end = WallSeconds() + seconds;
  int status = 0;
  while (WallSeconds() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    SleepSeconds(0.005);
  }
  Stop(pid);
  return -1;
}

// Waits until `done` or `seconds` have passed; false on the timeout.
template <typename F>
bool WaitFor(F done, double seconds) {
  const double end = WallSeconds() + seconds;
  while (WallSeconds() < end) {
    if (done()) return true;
    SleepSeconds(0.02);
  }
  return done();
}

}  // namespace bench

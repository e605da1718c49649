// A virtual X server (Xvfb) of a program's own, for the window's test and the idle benchmark.
#pragma once
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>

namespace vdisplay {

// The full path of a program found on PATH, "" when there is none.
inline std::string FindInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return {};
}

// Starts Xvfb with a screen of the given geometry ("1024x768x24"); it dies with this program.
// Returns its display name once it accepts clients, "" on failure (pid is then -1 or the server to
// reap).
inline std::string StartXvfb(pid_t& pid, const std::string& geometry) {
  pid = -1;
  const std::string xvfb = FindInPath("Xvfb");
  int fds[2];
  if (xvfb.empty() || pipe(fds) != 0) return {};
  pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    const std::string fd = std::to_string(fds[1]);
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", geometry.c_str(), "-nolisten", "tcp",
          "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // The server writes its display number once it accepts clients.
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? std::string() : ":" + number;
}

}  // namespace vdisplay

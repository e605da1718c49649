// How much of one processor core a program waiting for a key costs: runs idle_menu (a menu that polls
// KeyPressed in a loop) in a window or headless on the real clock, lets it settle, then measures the
// processor time it uses (all its threads, user and system) over a span of wall time.
//
//   idle_cpu [--screen window|headless] [--seconds S] [--xvfb] [--max PERCENT]
//
// --xvfb runs the window on a virtual X server of its own (else on $DISPLAY). With --max, the exit
// code is 1 when the figure is above PERCENT; 77 when the window cannot be tried (no X server).
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "virtual_display.h"

namespace {

constexpr int Skip = 77;
constexpr double SettleSeconds = 1.5;  // start-up (window, fonts) is not part of the wait

// Processor time of a running process, all its threads, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  // Fields after the name: state (3) ... utime (14), stime (15).
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
  std::string screen = "window";
  double seconds = 5, max = -1;
  bool ownServer = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--screen" && i + 1 < argc) screen = argv[++i];
    else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (a == "--max" && i + 1 < argc) max = std::atof(argv[++i]);
    else if (a == "--xvfb") ownServer = true;
    else {
      std::fprintf(stderr, "usage: idle_cpu [--screen window|headless] [--seconds S] [--xvfb] [--max PERCENT]\n");
      return 2;
    }
  }

  pid_t server = -1;
  std::string display;
  if (screen == "window") {
    const char* env = std::getenv("DISPLAY");
    display = ownServer ? vdisplay::StartXvfb(server, "1024x768x24") : (env ? env : "");
    if (display.empty()) {
      std::printf("idle CPU (window): no X server to try it on\n");
      return Skip;
    }
  }

  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    unsetenv("APIVOL_MACHINE_FD");
    unsetenv("APIVOL_INPUT");
    unsetenv("APIVOL_OUT");
    setenv("APIVOL_SCREEN", screen.c_str(), 1);
    setenv("APIVOL_CLOCK", "real", 1);
    setenv("APIVOL_IDLE", "3600", 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    execl(IDLE_MENU, "idle_menu", static_cast<char*>(nullptr));
    _exit(127);
  }

  std::this_thread::sleep_for(std::chrono::duration<double>(SettleSeconds));
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds(pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double cpuEnd = CpuSeconds(pid);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  int status = 0;
  const bool stillRunning = waitpid(pid, &status, WNOHANG) == 0;
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  if (!stillRunning || cpuStart < 0 || cpuEnd < 0) {
    std::printf("idle CPU (%s): the waiting program did not keep running\n", screen.c_str());
    return 1;
  }
  const double percent = 100.0 * (cpuEnd - cpuStart) / wall;
  std::printf("idle CPU (%s): a menu waiting for a key uses %.2f %% of one core over %.1f s\n", screen.c_str(),
              percent, wall);
  return max >= 0 && percent > max ? 1 : 0;
}

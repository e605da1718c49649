// The host's processes under the machine: the shared block that every program of a chain maps, the
// child process that Exec starts and waits for, sleeping, waking a program blocked in a wait, and the
// lock on a file that the machines of a room share.
//
// The top program of a chain creates the block (an anonymous shared memory file); a child finds its
// descriptor in its environment and maps the same block.
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "private/machine_services.h"

extern char** environ;

namespace mach {

namespace {
constexpr const char* MachineFdVar = "APIVOL_MACHINE_FD";
constexpr int LockWaitSeconds = 1;  // the longest a pupil waits for another machine's line
void Wake(int) {}
int stateFd = -1;

void* MapState(int fd) {
  void* p = mmap(nullptr, sizeof(MachineState), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : p;
}

// This program's environment with the machine's descriptor set for the child.
std::vector<std::string> ChildEnvironment() {
  const std::string prefix = std::string(MachineFdVar) + "=";
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) env.emplace_back(*e);
  env.push_back(prefix + std::to_string(stateFd));
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Starts the child; returns its pid, or -1 with the DOS error set when it could not be started.
pid_t Start(const std::string& host, std::vector<std::string>& args, int& dosError) {
  std::vector<std::string> env = ChildEnvironment();
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    dosError = 8;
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
    dosError = 8;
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
    dosError = err == ENOENT ? 2 : err == ENOEXEC ? 11 : err == ENOMEM ? 8 : 5;
    return -1;
  }
  return pid;
}
}  // namespace

MachineState* JoinMachine() {
  const char* inherited = std::getenv(MachineFdVar);
  if (!inherited || !*inherited) return nullptr;
  const int fd = std::atoi(inherited);
  void* p = MapState(fd);
  if (p && static_cast<MachineState*>(p)->magic == MachineMagic &&
      static_cast<MachineState*>(p)->size == sizeof(MachineState)) {
    stateFd = fd;
    return static_cast<MachineState*>(p);
  }
  if (p) munmap(p, sizeof(MachineState));
  return nullptr;
}

MachineState* CreateMachine() {
  const int fd = memfd_create("apivol-machine", 0);
  if (fd < 0 || ftruncate(fd, sizeof(MachineState)) != 0) return nullptr;
  void* p = MapState(fd);
  if (!p) return nullptr;
  stateFd = fd;
  return new (p) MachineState{};
}

void ReleaseMachine(MachineState* state) { munmap(state, sizeof(MachineState)); }

ChildEnd RunChild(const std::string& host, std::vector<std::string>& args) {
  ChildEnd end;
  const pid_t pid = Start(host, args, end.dosError);
  if (pid < 0) return end;
  end.started = true;
  int status = 0;
  BackendWaitChild(pid, status);
  end.exited = WIFEXITED(status);
  end.code = end.exited ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

void HostSleepUs(uint64_t us) {
  timespec ts{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

void WakeWaiters(std::atomic<uint32_t>& events) {
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&events), FUTEX_WAKE, INT32_MAX, nullptr, nullptr, 0);
}

std::string HostProgramDirectory() {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return std::string();
  const std::string path(self, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The lock on the whole file, waited for in the file system's queue of waiters (in turn with the other
// machines), a second at most: a timer of this thread then interrupts the wait, and again every tenth
// of a second should its first signal come before the wait began.


// The lock on the whole file, waited for in the file system's queue of waiters (in turn with the other
// machines), a second at most: a timer of this thread then interrupts the wait, and again every tenth
// of a second should its first signal come before the wait began.
bool LockWholeFile(int fd) {
  flock whole{};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (fcntl(fd, F_SETLK, &whole) == 0) return true;
  if (errno != EACCES && errno != EAGAIN) return false;  // no locks on this file system

  struct sigaction wake{}, old{};
  wake.sa_handler = Wake;  // without SA_RESTART: the signal ends the wait
  sigemptyset(&wake.sa_mask);
  sigaction(SIGALRM, &wake, &old);
  sigset_t alarm, mask;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  pthread_sigmask(SIG_UNBLOCK, &alarm, &mask);
  sigevent event{};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = SIGALRM;
  event._sigev_un._tid = gettid();  // sigev_notify_thread_id in newer C libraries
  timer_t timer{};
  bool locked = false;
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) == 0) {
    itimerspec when{};
    when.it_value.tv_sec = LockWaitSeconds;
    when.it_interval.tv_nsec = 100'000'000;
    timer_settime(timer, 0, &when, nullptr);
    locked = fcntl(fd, F_SETLKW, &whole) == 0;
    timer_delete(timer);
  }
  pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  sigaction(SIGALRM, &old, nullptr);
  return locked;
}

void HostFileWritten(const std::string&) {}

int ProgramEnded(int code) { return code; }

}  // namespace mach

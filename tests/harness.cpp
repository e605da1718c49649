// Headless runs of the package's programs for the tests.
#include "harness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace harness {

// Counts the bytes that do not have the form 10xxxxxx, since in UTF-8 those only continue a
// character. "é" is 0xC3 0xA9: the first byte counts, the second does not, so the result is 1.
int Characters(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::map<std::string, std::vector<std::string>> ReadReport(const std::string& path) {
  std::map<std::string, std::vector<std::string>> values;
  std::istringstream report(ReadFile(path));
  std::string line;
  while (std::getline(report, line)) {
    const size_t eq = line.find('=');
    // The split is at the first '=', so a value may itself hold one: "a=b=c" gives "b=c" under
    // "a". Lines with no '=' are skipped, and a repeated name appends to its list.
    if (eq != std::string::npos) values[line.substr(0, eq)].push_back(line.substr(eq + 1));
  }
  return values;
}

std::string TestProgram(const std::string& name) { return std::string(APIVOL_TESTBIN) + "/" + name; }
std::string PackageProgram(const std::string& name) { return std::string(APIVO_DIR) + "/" + name; }
std::string SourcePath(const std::string& relative) { return std::string(APIVOL_SOURCE_DIR) + "/" + relative; }

std::vector<std::vector<std::string>> Run::Events(const std::string& event) const {
  std::vector<std::vector<std::string>> out;
  for (const auto& line : trace) {
    auto fields = SplitTabs(line);
    // An event with nothing after its name still yields an entry, an empty one, so the size of the
    // result is the number of such events.
    if (fields.size() >= 3 && fields[2] == event) out.emplace_back(fields.begin() + 3, fields.end());
  }
  return out;
}

// Searches for a substring in the last field only, so a number in an earlier field, such as a
// coordinate, cannot match.
bool Run::Shows(const std::string& text) const {
  for (const char* event : {"text", "write"})
    for (const auto& fields : Events(event))
      if (!fields.empty() && fields.back().find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> Run::TextDump(const std::string& name) const {
  std::vector<std::string> rows;
  std::istringstream s(ReadFile(outDir + "/" + name + ".txt"));
  std::string line;
  while (std::getline(s, line)) rows.push_back(line);
  return rows;
}

double Contrast(uint32_t a, uint32_t b) {
  auto luminance = [](uint32_t rgb) {
    auto channel = [](uint32_t v) {
      const double c = v / 255.0;
      // Undoes the sRGB transfer curve, because luminance is a weighted sum of linear light and
      // not of the stored values.
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 255) + 0.7152 * channel(rgb >> 8 & 255) + 0.0722 * channel(rgb & 255);
  };
  const double la = luminance(a), lb = luminance(b);
  // Taking the larger over the smaller makes the order of the arguments irrelevant. White on black
  // is 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

GroundAndInk GroundAndInkOf(const Run::Picture& pic, int x, int y, int w, int h) {
  std::map<uint32_t, int> counts;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) ++counts[pic.At(px, py)];
  GroundAndInk g;
  int most = 0, next = 0;
  for (const auto& [colour, n] : counts) {
    // One pass keeps the two largest counts. With counts 5, 9, 7 in map order, 9 displaces 5,
    // which moves down to ink, then 7 replaces 5 there. On a tie the strict comparison keeps the
    // colour met first, the numerically smaller one.
    if (n > most) {
      g.ink = g.ground;
      next = most;
      g.ground = colour;
      most = n;
    } else if (n > next) {
      g.ink = colour;
      next = n;
    }
  }
  // The first colour counted pushed the initial ground, 0, into ink. Without this reset an area of
  // one colour would seem to have black ink.
  if (next == 0) g.ink = 0xFFFFFFFF;
  return g;
}

namespace {

// The picture of an opened PNG reader, read row by row. A call of its own, never inlined into Snap,
// so that none of its objects lives in the frame that the reader's setjmp returns to.
[[gnu::noinline]] void ReadPicture(png_structp png, png_infop info, FILE* f, Run::Picture& p) {
  png_init_io(png, f);
  png_read_info(png, info);
  png_set_strip_alpha(png);
  png_set_expand(png);
  // Has to come after the transformations are set and before the row size is asked for, so that
  // the size is that of the converted rows.
  png_read_update_info(png, info);
  const int w = static_cast<int>(png_get_image_width(png, info));
  const int h = static_cast<int>(png_get_image_height(png, info));
  const size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<uint8_t> row(rowBytes);
  p.width = w;
  p.height = h;
  p.rgb.resize(static_cast<size_t>(w) * h);
  // Worked out from the converted row: one or two bytes a pixel mean grey, which is repeated into
  // red, green and blue below.
  const int channels = static_cast<int>(rowBytes / w);
  for (int y = 0; y < h; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < w; ++x) {
      const uint8_t* px = &row[x * channels];
      p.rgb[static_cast<size_t>(y) * w + x] =
          channels >= 3 ? (px[0] << 16 | px[1] << 8 | px[2]) : (px[0] << 16 | px[0] << 8 | px[0]);
    }
  }
}

}  // namespace

Run::Picture Run::Snap(const std::string& name) const {
  const std::string path = outDir + "/" + name + ".png";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Picture{};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Picture p;
  volatile bool whole = false;  // set after the reading only: false when the reader jumps back
  // setjmp first returns 0 and the reading starts. An error inside libpng jumps back here with a
  // nonzero value, which skips the block and goes on to the clean-up, with whole still false.
  if (png && info && !setjmp(png_jmpbuf(png))) {
    ReadPicture(png, info, f, p);
    whole = true;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return whole ? p : Picture{};
}

SmallDisk::SmallDisk(const std::string& at, const std::string& size) {
  std::filesystem::create_directories(at);
  // dir is set only when the mount succeeded; the destructor and Grow rely on it to leave a
  // directory that was never mounted alone.
  if (mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0) dir = at;
}

SmallDisk::~SmallDisk() {
  // A detached unmount succeeds even while a process still has files open there.
  if (!dir.empty()) umount2(dir.c_str(), MNT_DETACH);
}

bool SmallDisk::Grow(const std::string& size) {
  return !dir.empty() && mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT, ("size=" + size).c_str()) == 0;
}

Run RunHeadless(const Options& o) {
  Run run;
  run.outDir = TempDir("out");
  const std::string work = o.workDir.empty() ? TempDir("work") : o.workDir;
  std::string scriptPath;
  if (!o.script.empty()) {
    scriptPath = run.outDir + "/input.script";
    WriteFile(scriptPath, o.script);
  }
  std::map<std::string, std::string> env = {
      {"APIVOL_SCREEN", "headless"}, {"APIVOL_CLOCK", "virtual"}, {"APIVOL_SEED", "1"},
      {"APIVOL_SOUND", "0"},         {"APIVOL_IDLE", "5"},        {"APIVOL_OUT", run.outDir},
      {"APIVOL_JOURNAL", "none"}};
  if (!scriptPath.empty()) env["APIVOL_INPUT"] = scriptPath;
  // Applied after the defaults, so a test's setting wins. An empty value removes the variable in
  // the child instead of setting it to "".
  for (const auto& [k, v] : o.env) env[k] = v;

  if (o.asUnprivileged) {
    // The program writes its trace as nobody, so the directory must be open to that user. A work
    // directory given by the caller keeps its own mode.
    chmod(run.outDir.c_str(), 0777);
    if (o.workDir.empty()) chmod(work.c_str(), 0777);
  }
  const std::string errPath = run.outDir + "/stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    // The run starts a machine of its own.
    unsetenv("APIVOL_MACHINE_FD");
    for (const auto& [k, v] : env) {
      if (v.empty()) unsetenv(k.c_str());
      else setenv(k.c_str(), v.c_str(), 1);
    }
    if (chdir(work.c_str()) != 0) _exit(126);
    // Opened before the change of user, while the process still has the rights of the tests.
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, 2);
    const int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) { dup2(devnull, 0); dup2(devnull, 1); }
    // A process group of its own lets the parent kill the program together with the children it
    // started, without hitting the tests.
    setpgid(0, 0);
    if (o.asUnprivileged && geteuid() == 0) {
      // The group goes first: after setuid the process no longer has the right to change it.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(o.program.c_str()));
    for (const auto& a : o.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(o.program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeoutSeconds);
  while (true) {
    // Polls without blocking, so that the callbacks and the deadline get their turn. A program
    // that ends before a poll is seen here first, so a very short run may never reach the
    // callbacks.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (o.whileRunning) o.whileRunning(ReadFile(run.outDir + "/trace.log"));
    if (o.killWhen && o.killWhen(ReadFile(run.outDir + "/trace.log"))) {
      // The negative number addresses the whole group. The second kill covers a child that has not
      // yet reached setpgid, and the waitpid after it reaps the process and fills in status.
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      // Records a failure without leaving the function, so the caller still gets the trace and
      // stderr written so far.
      ADD_FAILURE() << o.program << " did not end within " << o.timeoutSeconds << " s";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Follows the shell's convention for signals: a run ended by SIGKILL, signal 9, gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  std::istringstream trace(ReadFile(run.outDir + "/trace.log"));
  std::string line;
  while (std::getline(trace, line)) run.trace.push_back(line);
  run.stderrText = ReadFile(errPath);
  return run;
}

}  // namespace harness

namespace harness {

std::string UnprivilegedBlocker(const std::string& program) {
  if (geteuid() != 0) return {};
  // The trial runs in a child because giving up root cannot be undone in the test process. setuid
  // as root also changes the real user, which is the one access checks.
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    _exit(access(program.c_str(), X_OK) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  return "the user nobody cannot reach " + program + " (a directory on its path is closed to it)";
}

}  // namespace harness

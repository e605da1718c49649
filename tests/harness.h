// Running programs of the package headless, as a person would through an input script, and reading
// back what the machine recorded: the trace, the snapshots and the text dumps.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "run_files.h"

namespace harness {

struct Run {
  int exitCode = -1;
  std::string outDir;                 // APIVOL_OUT of the run
  std::vector<std::string> trace;     // lines of trace.log
  std::string stderrText;

  // Trace lines whose event (third field) is `event`, as their fields after the event.
  std::vector<std::vector<std::string>> Events(const std::string& event) const;
  // True when some `text` or `write` event shows `text` (UTF-8).
  bool Shows(const std::string& text) const;
  // The text dump NAME.txt (UTF-8 rows), empty when missing.
  std::vector<std::string> TextDump(const std::string& name) const;
  // The snapshot NAME.png as 0xRRGGBB pixels; width and height 0 when missing.
  struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
  };
  Picture Snap(const std::string& name) const;
};

struct Options {
  std::string program;                // path of the executable
  std::vector<std::string> args;
  std::string script;                 // input script text ("" none)
  std::string workDir;                // current directory of the run ("" a fresh temporary one)
  std::map<std::string, std::string> env;  // APIVOL_* settings beside the defaults below
  int timeoutSeconds = 120;
  bool asUnprivileged = false;        // run as the user nobody when the tests run as root
  // Called while the program runs, with the trace written so far, so that a test can change the
  // world under a running program (make a directory writable again, say).
  std::function<void(const std::string& trace)> whileRunning;
  // The run's programs are all killed (SIGKILL) as soon as this says so of the trace written so far.
  std::function<bool(const std::string& trace)> killWhen;
};

// Why the user nobody cannot run `program` from where it lies (a directory on its path that only root
// may enter), for a test that runs as nobody to skip with; empty when it can, or when the tests do not
// run as root.
std::string UnprivilegedBlocker(const std::string& program);

// Runs one program headless: APIVOL_SCREEN=headless, APIVOL_CLOCK=virtual, APIVOL_SEED=1,
// APIVOL_SOUND=0, APIVOL_IDLE=5 unless Options::env says otherwise; APIVOL_OUT a fresh directory.
Run RunHeadless(const Options& options);

// The contrast of two 0xRRGGBB colours as the WCAG measure it, (L1 + 0.05) / (L2 + 0.05) of their
// relative luminances, the lighter first: 1 for the same colour, 21 for black on white.
double Contrast(uint32_t a, uint32_t b);
// The two colours that cover most of the w x h area at x, y of a picture: the ground, then the ink
// (the ink 0xFFFFFFFF when the area is of one colour).
struct GroundAndInk {
  uint32_t ground = 0, ink = 0xFFFFFFFF;
};
GroundAndInk GroundAndInkOf(const Run::Picture& pic, int x, int y, int w, int h);

// The "name=value" lines of a probe's report file, every value of each name in order.
std::map<std::string, std::vector<std::string>> ReadReport(const std::string& path);

// The tab-separated fields of a trace line; files and temporary directories (run_files.h, shared
// with the benchmarks).
using support::ReadFile;
using support::SplitTabs;
using support::TempDir;
using support::WriteFile;
// The characters of a UTF-8 text of the trace: the cells it takes on the screen.
int Characters(const std::string& utf8);

// A file system of its own mounted at `at` (created) for the life of the object, `size` as mount
// takes it ("24k"): a disk nearly full. `dir` is empty when the tests may not mount one (they skip).
struct SmallDisk {
  std::string dir;
  SmallDisk(const std::string& at, const std::string& size);
  ~SmallDisk();
  bool Grow(const std::string& size);  // space freed
};

// Paths of the build: test programs, the installation directory, the sources.
std::string TestProgram(const std::string& name);   // APIVOL_TESTBIN/name
std::string PackageProgram(const std::string& name); // APIVO_DIR/name
std::string SourcePath(const std::string& relative);

}  // namespace harness

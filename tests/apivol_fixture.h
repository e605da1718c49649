// Running APIVOL headless from the installation directory, with a par_ab.dat of the test's own in
// the current directory (the one the program reads first).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "harness.h"

namespace apivoltest {

// The fields of par_ab.dat that APIVOL reads.
struct Config {
  uint8_t driver = 3;          // byte 3: 1 CGA, 3 EGA (and VGA), 7 Hercules
  char kind = '3';             // byte 4: '3' hard disk, '2' two drives, '1' one drive
  char startsSociale = '1';    // byte 5
  char twoDriveNotice = ' ';   // byte 9: '*' keeps the two-drive notice away
  char identity = 'A';         // byte 98: which diskette this copy is on
};
// The 256 bytes of par_ab.dat: the timing bytes 0, the fields above, the rest blank.
std::string ConfigImage(const Config& c);

struct Start {
  std::string script;
  Config config = {};
  std::string dataDir = APIVO_DIR;  // the argument
  std::map<std::string, std::string> env = {};
  std::string workDir = "";         // "" a fresh one
};
harness::Run RunApivol(const Start& s);

// A data directory of its own (host path) holding what APIVOL's start and title need and the
// exercise runner, and as sociale the test child that writes its arguments ("arg 1=[...]").
std::string DataDirWithSociale();

// Script lines: past the title screen (a key stops the bees) to the main menu.
inline const std::string ToMainMenu = "until BUTINEUSE\nkey SPACE\nuntil CHOISISSEZ\n";

// How many pixels of the w x h area at (ax, ay) of picture a differ from the area at (bx, by) of b.
int Differences(const harness::Run::Picture& a, int ax, int ay, const harness::Run::Picture& b, int bx, int by,
                int w, int h);

// The `text` events (X, Y, colour, text) whose text is exactly `text` (UTF-8).
std::vector<std::vector<std::string>> TextsOf(const harness::Run& run, const std::string& text);
// Position in the trace of the first line from `from` on whose event is `event` and whose last field
// contains `text`; -1 when none.
int Find(const harness::Run& run, const std::string& event, const std::string& text, int from = 0);
// The machine time (ms) of a trace line.
long TimeAt(const harness::Run& run, int line);
// The program (second field) of a trace line.
std::string ProgramAt(const harness::Run& run, int line);

}  // namespace apivoltest

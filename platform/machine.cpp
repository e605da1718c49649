// Creating the machine (top program) or joining the parent's (child started by Exec).
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <new>
#include <string>

#include "private/machine_services.h"
#include "private/user_dir.h"


namespace mach {

namespace {
// Null until MachineStart and again after MachineStop. M() dereferences it unchecked, so it may be
// called only between the two.
MachineState* state = nullptr;
bool topProgram = true;

// A variable set to nothing counts as unset, so callers need to test only for null.
const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// A null source gives an empty path. A longer source would be cut to PathCapacity - 1 bytes
// without a word, which is why values from the environment go through KeptPath first.
void CopyPath(char* dest, const char* src) {
  std::snprintf(dest, PathCapacity, "%s", src ? src : "");
}

// HH:MM:SS.hh (seconds and hundredths may be left out).
bool ParseStart(const char* text, uint32_t& centis) {
  unsigned h = 0, m = 0, s = 0, c = 0;
  const int n = std::sscanf(text, "%u:%u:%u.%u", &h, &m, &s, &c);
  // Fields that sscanf did not reach stay 0, so "10:30" is enough: ((10 * 60 + 30) * 60 + 0) * 100
  // + 0 = 3780000 hundredths.
  if (n < 2 || h > 23 || m > 59 || s > 59 || c > 99) return false;
  centis = ((h * 60 + m) * 60 + s) * 100 + c;
  return true;
}

// A setting given a value it does not take: one line on the error stream, then the default.
// A long value is shown by its start.
void BadSetting(const char* name, const char* value, const std::string& expected, const std::string& taken) {
  std::string shown = value;
  if (shown.size() > 60) shown = shown.substr(0, 60) + "...";
  std::fprintf(stderr, "machine : %s=%s n'est pas reconnu (%s) ; %s\n", name, shown.c_str(), expected.c_str(),
               taken.c_str());
}

// A path the machine keeps: shorter than PathCapacity bytes. A longer one is a value it does not take:
// said, and `fallback` taken instead (nothing when that is too long as well).
std::string KeptPath(const char* name, const std::string& path, const std::string& fallback, const std::string& taken) {
  // Strictly shorter, because the terminating zero must fit in PathCapacity as well.
  if (path.size() < PathCapacity) return path;
  BadSetting(name, path.c_str(), "un chemin de moins de " + std::to_string(PathCapacity) + " octets", taken);
  return fallback.size() < PathCapacity ? fallback : std::string();
}

std::string CurrentDirectory() {
  char cwd[PathCapacity];
  // When getcwd fails, or the directory does not fit the buffer, "." still makes a usable relative
  // path.
  return getcwd(cwd, sizeof cwd) ? cwd : ".";
}

// A setting that takes one of a few words: the index of the word given; `fallback` when it is unset
// or names none of them.
int Choice(const char* name, std::initializer_list<const char*> words, int fallback) {
  const char* v = Env(name);
  if (!v) return fallback;
  std::string list;
  int i = 0;
  for (const char* w : words) {
    // The comparison is exact. The list grows only past words that did not match, so it is
    // complete when the message below needs it.
    if (!std::strcmp(v, w)) return i;
    list += (i++ ? " ou " : "") + std::string(w);
  }
  // The fallback is used as an index into the words here, so it must be the position of one of
  // them.
  BadSetting(name, v, list + " attendu", std::string("pris : ") + words.begin()[fallback]);
  return fallback;
}

// The order matters: the screen decides the default clock, and the clock decides the default start
// time. A refused value is reported and replaced, so a bad setting does not stop the machine.
void ReadSettings(Settings& s) {
  const bool displayAvailable = Env("DISPLAY") || Env("WAYLAND_DISPLAY");
  // The bool serves as the index of the default word: 0 is headless, 1 is window when a display is
  // announced.
  s.screen = Choice("APIVOL_SCREEN", {"headless", "window"}, displayAvailable) == 1 ? Screen::Window
                                                                                   : Screen::Headless;
  s.adapter = static_cast<Adapter>(Choice("APIVOL_DISPLAY", {"vga", "ega", "cga", "hercules"}, 0));
  s.mousePresent = Choice("APIVOL_MOUSE", {"0", "1"}, 1) == 1;
  // Without a setting, a headless machine runs on the virtual clock and a windowed one on the real
  // clock.
  s.virtualClock = Choice("APIVOL_CLOCK", {"real", "virtual"}, s.screen == Screen::Headless) == 1;
  s.soundOn = Choice("APIVOL_SOUND", {"0", "1"}, 1) == 1;
  s.longWaitReal = Choice("APIVOL_LONGWAIT", {"skip", "real"}, 0) == 1;

  const char* seed = Env("APIVOL_SEED");
  char* end = nullptr;
  s.seedGiven = false;
  if (seed) {
    const unsigned long v = std::strtoul(seed, &end, 10);
    // strtoul accepts a minus sign and wraps the number round, hence the test on the first
    // character. The upper bound refuses what would be cut by the cast to 32 bits.
    if (*end == 0 && seed[0] != '-' && v <= UINT32_MAX) {
      s.seedGiven = true;
      s.seed = static_cast<uint32_t>(v);
    } else {
      BadSetting("APIVOL_SEED", seed, "un entier de 0 à 4294967295", "graine tirée de l'horloge");
    }
  }

  const char* idle = Env("APIVOL_IDLE");
  s.idleMs = 60000;
  if (idle) {
    const double v = std::strtod(idle, &end);
    // Fractions are kept to the millisecond: 2.5 gives 2500. The largest value, 86400 s, gives
    // 86400000, which fits in 32 bits.
    if (*end == 0 && v >= 0 && v <= 86400) s.idleMs = static_cast<uint32_t>(v * 1000.0);
    else BadSetting("APIVOL_IDLE", idle, "des secondes, de 0 à 86400", "pris : 60");
  }

  const char* start = Env("APIVOL_START");
  uint32_t centis = 0;
  if (start && !ParseStart(start, centis)) {
    BadSetting("APIVOL_START", start, "HH:MM:SS.cc attendu", "heure par défaut");
    // Forgetting the bad value lets the choice below fall through to the default time.
    start = nullptr;
  }
  if (start) {
    s.startCentis = centis;
  } else if (s.virtualClock) {
    // Ten o'clock in hundredths of a second, 3600000: a fixed start, so runs on the virtual clock
    // do not depend on the host's time.
    s.startCentis = 10 * 3600 * 100;
  } else {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    s.startCentis = static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
                                          ts.tv_nsec / 10000000);
  }

  const char* out = Env("APIVOL_OUT");
  std::string outDir;
  // A path that is too long has been reported by KeptPath; dropping it here avoids a second
  // message below.
  if (out && KeptPath("APIVOL_OUT", out, "", "ni trace ni images").empty()) out = nullptr;
  if (out) {
    // realpath gives an absolute path, and null when the directory does not exist. Its result is
    // allocated, hence the free below, which accepts null.
    char* real = realpath(out, nullptr);
    struct stat st{};
    if (real && stat(real, &st) == 0 && S_ISDIR(st.st_mode)) outDir = KeptPath("APIVOL_OUT", real, "", "ni trace ni images");
    else BadSetting("APIVOL_OUT", out, "répertoire introuvable", "ni trace ni images");
    std::free(real);
  }
  CopyPath(s.outDir, outDir.c_str());

  const char* printer = Env("APIVOL_PRINTER");
  std::string printerPath = userdir::ForWriting(CurrentDirectory() + "/LPT1.PRN");
  // The default is dropped silently when too long, as the user did not ask for it.
  if (printerPath.size() >= PathCapacity) printerPath.clear();
  if (printer && std::strcmp(printer, "none") == 0) {
    printerPath.clear();
  } else if (printer) {
    // A relative path is tied to the directory current at the start, so a later change of
    // directory does not move the output.
    const std::string given = printer[0] == '/' ? std::string(printer) : CurrentDirectory() + "/" + printer;
    printerPath = KeptPath("APIVOL_PRINTER", given, printerPath, "pris : LPT1.PRN du répertoire courant");
  }
  CopyPath(s.printerPath, printerPath.c_str());

  const char* input = Env("APIVOL_INPUT");
  std::string script;
  if (input) {
    char* real = realpath(input, nullptr);
    // A script that cannot be resolved keeps its path as given.
    script = KeptPath("APIVOL_INPUT", real ? real : input, "", "pas de script d'entrée");
    std::free(real);
  }
  CopyPath(s.scriptPath, script.c_str());

  // The results journal: APIVOL_JOURNAL, or apivol/resultats.csv in the per-user data directory.
  const char* journal = Env("APIVOL_JOURNAL");
  std::string standard;
  const char* standardFrom = "HOME";
  if (const char* data = Env("XDG_DATA_HOME")) {
    standard = std::string(data) + "/apivol/resultats.csv";
    standardFrom = "XDG_DATA_HOME";
  } else if (const char* home = Env("HOME")) {
    standard = std::string(home) + "/.local/share/apivol/resultats.csv";
  }
  auto absolute = [](const std::string& path) {
    // An empty path stays empty: with neither variable set there is no default journal, rather
    // than one named after the current directory.
    return path.empty() || path[0] == '/' ? path : CurrentDirectory() + "/" + path;
  };
  std::string journalPath;
  // A default that is too long is reported under the variable it was built from.
  if (!journal) journalPath = KeptPath(standardFrom, absolute(standard), "", "pas de journal des résultats");
  else if (std::strcmp(journal, "none") != 0)
    journalPath = KeptPath("APIVOL_JOURNAL", absolute(journal), absolute(standard), "pris : le journal par défaut");
  CopyPath(s.journalPath, journalPath.c_str());

  const char* f8 = Env("APIVOL_FONT8");
  const char* f14 = Env("APIVOL_FONT14");
  // The temporary string from KeptPath lives until CopyPath has returned, so its c_str() is valid
  // for the copy.
  CopyPath(s.font8Path, f8 ? KeptPath("APIVOL_FONT8", f8, APIVOL_FONT8_DEFAULT, "police par défaut").c_str()
                           : APIVOL_FONT8_DEFAULT);
  CopyPath(s.font14Path, f14 ? KeptPath("APIVOL_FONT14", f14, APIVOL_FONT14_DEFAULT, "police par défaut").c_str()
                             : APIVOL_FONT14_DEFAULT);
}

}  // namespace

MachineState& M() { return *state; }

bool IsTopProgram() { return topProgram; }

// A spin lock that sleeps 50 microseconds between attempts. It is not recursive: a holder that
// takes it again waits for itself forever.
MachineLock::MachineLock() {
  uint32_t expected = 0;
  while (!state->chain.lock.compare_exchange_weak(expected, 1, std::memory_order_acquire)) {
    // A failed exchange stores the value it found in expected; without this reset the next attempt
    // would succeed on a lock that is held.
    expected = 0;
    usleep(50);
  }
}
MachineLock::~MachineLock() { state->chain.lock.store(0, std::memory_order_release); }

void MachineStart(const char* programName) {
  // A second call changes nothing.
  if (state) return;
  state = JoinMachine();
  topProgram = state == nullptr;
  // A child takes the machine as it finds it: the settings, the mouse and the screen were set up
  // by the top program.
  if (!topProgram) return;
  state = CreateMachine();
  if (!state) {
    std::fprintf(stderr, "%s: impossible de créer la machine\n", programName);
    std::exit(1);
  }
  state->magic = MachineMagic;
  state->size = sizeof(MachineState);
  ReadSettings(state->settings);
  // The same range and centre as a driver reset in text mode, so the mouse has a valid position
  // even for a program that never resets it.
  state->mouse.maxX = 639;
  state->mouse.maxY = 199;
  state->mouse.x = 320;
  state->mouse.y = 100;
  state->script.line = 1;
  SetTextMode();
}

void MachineStop() {
  if (!state) return;
  ReleaseMachine(state);
  state = nullptr;
}

}  // namespace mach

// The input script (APIVOL_INPUT): keys, mouse moves and clicks, waits, snapshots, one event a line.
//
// Every program of a chain reads the file for itself; the position in it and what the current line
// waits for live in the shared machine, so a child started through Exec takes the script up where its
// parent left it, and the parent goes on from where the child stopped.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "cp437.h"
#include "private/machine_services.h"
#include "program.h"

namespace mach {

namespace {

enum Waiting : uint8_t {
  WaitNothing,
  WaitKeyRoom,    // the buffer was full: the key goes in as soon as there is room
  WaitKeyLeaves,  // the key is in the buffer until the program reads or flushes it
  WaitTime,       // `wait`
  WaitText,       // `until`
  WaitRelease,    // `click`: the button goes up once the program has seen it down
  WaitUpSeen,     // a press: the program has to see the last release first
};

constexpr uint8_t LeftButton = 1, RightButton = 2;

std::vector<std::string> lines;  // this program's copy of the script

struct NamedKey {
  std::string_view name;
  uint16_t code;  // scan code << 8 | ASCII
};
constexpr NamedKey NamedKeys[] = {
    {"ENTER", 0x1C0D}, {"ESC", 0x011B},  {"BACKSPACE", 0x0E08}, {"TAB", 0x0F09},  {"SPACE", 0x3920},
    {"UP", 0x4800},    {"DOWN", 0x5000}, {"LEFT", 0x4B00},      {"RIGHT", 0x4D00}, {"HOME", 0x4700},
    {"END", 0x4F00},   {"PGUP", 0x4900}, {"PGDN", 0x5100},      {"INS", 0x5200},  {"DEL", 0x5300},
    {"F1", 0x3B00},    {"F2", 0x3C00},   {"F3", 0x3D00},        {"F4", 0x3E00},   {"F5", 0x3F00},
    {"F6", 0x4000},    {"F7", 0x4100},   {"F8", 0x4200},        {"F9", 0x4300},   {"F10", 0x4400},
};

ScriptState& S() { return M().script; }
uint64_t IdleUs() { return static_cast<uint64_t>(M().settings.idleMs) * 1000; }

// The UTF-8 character at text[pos] as a key, and its length in bytes; false when code page 437 has
// no such character.
bool CharKey(std::string_view text, size_t pos, uint16_t& code, size_t& length) {
  const auto lead = static_cast<uint8_t>(text[pos]);
  length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
  if (pos + length > text.size()) return false;
  code = KeyOfCharacter(text.substr(pos, length));
  return code != 0;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

bool KeyOf(std::string_view k, uint16_t& code) {
  size_t length = 0;
  if (!k.empty() && CharKey(k, 0, code, length) && length == k.size()) return true;
  for (const auto& n : NamedKeys)
    if (SameName(k, n.name)) {
      code = n.code;
      return true;
    }
  return false;
}

bool TypeableText(std::string_view text) {
  uint16_t code = 0;
  size_t length = 0;
  for (size_t pos = 0; pos < text.size(); pos += length)
    if (!CharKey(text, pos, code, length)) return false;
  return true;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Whole numbers separated by blanks, exactly `count` of them.
bool Numbers(std::string_view text, long* out, int count) {
  std::string copy(text);
  const char* p = copy.c_str();
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    out[i] = std::strtol(p, &end, 10);
    if (end == p) return false;
    p = end;
  }
  while (*p == ' ' || *p == '\t') ++p;
  return *p == '\0';
}

uint8_t ButtonOf(std::string_view word) {
  return word == "left" ? LeftButton : word == "right" ? RightButton : 0;
}

// What follows the command word (the text after its first blank).
std::string_view Argument(std::string_view line) {
  const size_t space = line.find(' ');
  return space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
}

std::string_view Command(std::string_view line) { return line.substr(0, line.find(' ')); }

bool Skipped(std::string_view line) { return line.empty() || line[0] == '#'; }

// The script moved on: waiting for input starts again from nothing.
void MovedOn() { M().clock.waitedUs = 0; }

[[noreturn]] void EndRun(int code) {
  Snapshot("end");
  S().endCode = static_cast<uint8_t>(code);
  EndProgram(code);
}

void Malformed(uint32_t number, std::string_view text) {
  std::fprintf(stderr, "%s: script d'entrée, ligne %u ignorée : %.*s\n", ProgramName(), number,
               static_cast<int>(text.size()), text.data());
}

ScriptState::UntilWatch* Watching(uint32_t number) {
  for (auto& w : S().watches)
    if (number && w.line == number) return &w;
  return nullptr;
}

void StartWatching(uint32_t number, std::string_view utf8) {
  if (Watching(number)) return;
  for (auto& w : S().watches)
    if (!w.line) {
      w.line = number;
      std::snprintf(w.text, sizeof w.text, "%.*s", static_cast<int>(utf8.size()), utf8.data());
      w.seen = false;
      return;
    }
}

// The line after `number` (blank lines and comments passed over) watched for its text when it is
// an `until`.
void WatchUntilAfter(uint32_t number) {
  for (uint32_t n = number + 1; n <= lines.size(); ++n) {
    const std::string_view line = lines[n - 1];
    if (Skipped(line)) continue;
    if (Command(line) == "until" && !Argument(line).empty()) StartWatching(n, Argument(line));
    return;
  }
}

// Text standing on the text screen counts as shown.
void LookAtTextScreen() {
  if (M().display.graphics) return;
  for (const auto& row : M().display.text) {
    char line[TextCols];
    for (int c = 0; c < TextCols; ++c) line[c] = static_cast<char>(row[c].ch);
    NoteShownText(std::string_view(line, TextCols));
  }
}

bool TryPush() {
  ScriptState& s = S();
  const Keyboard& k = M().keyboard;
  const uint32_t ahead = k.taken + k.count;
  if (!PushKey(s.pendingKey)) return false;
  s.waitKeysTaken = ahead + 1;
  s.waiting = WaitKeyLeaves;
  return true;
}

void StartKey(uint16_t code) {
  S().pendingKey = code;
  S().waiting = WaitKeyRoom;
  TryPush();
}

// A button goes down; a click goes up again once the program has read it down. A press right after
// a release waits until the program has read the mouse once, so that it sees the button up between.
void Press(uint8_t button, bool click) {
  ScriptState& s = S();
  if (!M().settings.mousePresent) return;  // no driver: nothing to press
  if (s.releaseUnseen && M().mouse.reads == s.releaseReads) {
    s.pressButton = button;
    s.pressIsClick = click;
    s.waiting = WaitUpSeen;
    return;
  }
  s.releaseUnseen = false;
  SetMouseButtons(M().mouse.buttons | button);
  if (!click) return;
  s.clickButton = button;
  s.waitDownReads = M().mouse.downReads;
  s.waiting = WaitRelease;
}

void Release(uint8_t button) {
  ScriptState& s = S();
  SetMouseButtons(M().mouse.buttons & ~button);
  s.releaseUnseen = true;
  s.releaseReads = M().mouse.reads;
}

// Carries out one line; false when it cannot be read.
bool Take(uint32_t number, std::string_view line) {
  ScriptState& s = S();
  const std::string_view command = Command(line);
  const std::string_view arg = Argument(line);
  long n[2] = {0, 0};
  if (command == "key") {
    uint16_t code = 0;
    if (!KeyOf(arg.size() > 1 ? TrimEnd(arg) : arg, code)) return false;
    StartKey(code);
  } else if (command == "type") {
    if (!TypeableText(arg)) return false;
    s.typeLine = number;
    s.typeOffset = static_cast<uint32_t>(line.size() - arg.size());
  } else if (command == "mouse") {
    if (!Numbers(arg, n, 2)) return false;
    MoveMouseTo(static_cast<int>(n[0]), static_cast<int>(n[1]));
  } else if (command == "click") {
    const std::string_view word = Command(arg);
    const uint8_t button = ButtonOf(word);
    const std::string_view where = Argument(arg);
    if (!button || (!TrimEnd(where).empty() && !Numbers(where, n, 2))) return false;
    if (!TrimEnd(where).empty()) MoveMouseTo(static_cast<int>(n[0]), static_cast<int>(n[1]));
    Press(button, true);
  } else if (command == "press" || command == "release") {
    const uint8_t button = ButtonOf(TrimEnd(arg));
    if (!button) return false;
    if (command == "press") Press(button, false);
    else Release(button);
  } else if (command == "wait") {
    if (!Numbers(arg, n, 1) || n[0] < 0) return false;
    s.waitUntilUs = NowUs() + static_cast<uint64_t>(n[0]) * 1000;
    s.waiting = WaitTime;
  } else if (command == "until") {
    if (arg.empty()) return false;
    StartWatching(number, arg);
    s.untilLine = number;
    LookAtTextScreen();
    s.waiting = WaitText;
  } else if (command == "snap") {
    const std::string_view name = TrimEnd(arg);
    if (name.empty()) return false;
    Snapshot(name);
  } else if (command == "end") {
    EndRun(124);
  } else {
    return false;
  }
  return true;
}

// The next line that is not blank or a comment; false when none is left.
bool TakeNext() {
  ScriptState& s = S();
  while (s.line <= lines.size()) {
    const uint32_t number = s.line++;
    const std::string_view line = lines[number - 1];
    if (Skipped(line)) continue;
    MovedOn();
    if (!Take(number, line)) Malformed(number, line);
    if (s.waiting != WaitText) WatchUntilAfter(number);
    return true;
  }
  return false;
}

// The next character of the `type` line in progress; false when it is all typed.
bool TypeNext() {
  ScriptState& s = S();
  if (!s.typeLine) return false;
  const std::string_view line = lines[s.typeLine - 1];
  uint16_t code = 0;
  size_t length = 0;
  if (s.typeOffset >= line.size() || !CharKey(line, s.typeOffset, code, length)) {
    s.typeLine = 0;
    return false;
  }
  s.typeOffset += static_cast<uint32_t>(length);
  StartKey(code);
  return true;
}

// A key or a button that the program has not taken in APIVOL_IDLE seconds of waiting (it reads
// something else, the keyboard or the mouse alone): the line gives up, says so, and the next comes.
bool GiveUpUntaken() {
  ScriptState& s = S();
  if (M().clock.waitedUs < IdleUs()) return false;
  const char* what = s.waiting == WaitRelease || s.waiting == WaitUpSeen ? "la souris" : "la touche";
  std::fprintf(stderr, "%s: script d'entrée, ligne %u : %s n'a pas été lue en %u s ; ligne suivante\n",
               ProgramName(), s.line - 1, what, M().settings.idleMs / 1000);
  if (s.waiting == WaitRelease) Release(s.clickButton);
  return true;
}

// Whether what the current line waits for has happened (the line is then done).
bool Settled() {
  ScriptState& s = S();
  bool done = false;
  if (s.waiting != WaitNothing && s.waiting != WaitTime && s.waiting != WaitText && GiveUpUntaken()) {
    s.waiting = WaitNothing;
    MovedOn();
    return true;
  }
  switch (s.waiting) {
    case WaitNothing: return true;
    case WaitKeyRoom: TryPush(); return false;
    case WaitKeyLeaves: done = M().keyboard.taken >= s.waitKeysTaken; break;
    case WaitTime: done = NowUs() >= s.waitUntilUs; break;
    case WaitText:
      if (ScriptState::UntilWatch* w = Watching(s.untilLine)) {
        done = w->seen;
        if (done) w->line = 0;
      }
      if (done) s.untilLine = 0;
      break;
    case WaitRelease:
      done = M().mouse.downReads > s.waitDownReads;
      if (done) Release(s.clickButton);
      break;
    case WaitUpSeen:
      if (M().mouse.reads == s.releaseReads) return false;
      s.waiting = WaitNothing;
      Press(s.pressButton, s.pressIsClick);
      done = s.waiting == WaitNothing;
      break;
    default: done = true; break;
  }
  if (done) {
    s.waiting = WaitNothing;
    MovedOn();
  }
  return done;
}

void EndIfTextNeverShown() {
  const ScriptState& s = S();
  if (s.waiting != WaitText || M().clock.waitedUs < IdleUs()) return;
  std::fprintf(stderr, "%s: script d'entrée, ligne %u : « %s » n'est pas apparu en %u s\n",
               ProgramName(), s.untilLine, Watching(s.untilLine) ? Watching(s.untilLine)->text : "",
               M().settings.idleMs / 1000);
  EndRun(125);
}

}  // namespace

void ScriptStart() {
  lines.clear();
  const char* path = M().settings.scriptPath;
  if (path[0]) {
    std::ifstream file(path, std::ios::binary);
    if (!file && IsTopProgram())
      std::fprintf(stderr, "%s: script d'entrée introuvable : %s\n", ProgramName(), path);
    std::string line;
    while (std::getline(file, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const size_t start = line.find_first_not_of(" \t");
      lines.push_back(start == std::string::npos ? std::string() : line.substr(start));
    }
  }
  if (!IsTopProgram()) return;  // a child goes on with its parent's script
  ScriptState& s = S();
  s.line = 1;
  s.finished = lines.empty();
  for (auto& w : s.watches) w.line = 0;
  WatchUntilAfter(0);
}

void ScriptPump() {
  ScriptState& s = S();
  if (s.endCode) EndProgram(s.endCode);  // another program of the chain ended the run
  if (s.finished) {
    if (M().settings.screen == Screen::Headless && M().clock.waitedUs >= IdleUs()) EndRun(124);
    return;
  }
  while (Settled()) {
    if (TypeNext()) continue;
    if (!TakeNext()) {
      s.finished = true;
      return;
    }
  }
  EndIfTextNeverShown();
}

bool ScriptDone() { return S().finished; }

void NoteShownText(std::string_view text) {
  ScriptState& s = S();
  bool any = false;
  for (const auto& w : s.watches) any = any || (w.line && !w.seen);
  if (!any) return;
  const std::string shown = cp437::ToUtf8Symbols(text);
  // The lines watched before this text; one that it fulfils starts the watch of the line after it,
  // for the texts that come next.
  uint32_t fulfilled[std::extent_v<decltype(ScriptState::watches)>];
  size_t count = 0;
  for (auto& w : s.watches)
    if (w.line && !w.seen && shown.find(w.text) != std::string::npos) {
      w.seen = true;
      fulfilled[count++] = w.line;
    }
  for (size_t i = 0; i < count; ++i) WatchUntilAfter(fulfilled[i]);
}

}  // namespace mach

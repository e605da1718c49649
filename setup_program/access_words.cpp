// Reading the access words of the hidden options, and their scrambling.
#include "access_words.h"

#include "dos.h"
#include "files.h"
#include "word_hash.h"

std::string ScrambleWord(std::string_view line) {
  std::string s(line);
  if (s.size() != 14) return s;
  for (int i = 0; i < 7; ++i) {
    const char a = s[i], b = s[13 - i];
    s[i] = static_cast<char>(b + 1);
    s[13 - i] = static_cast<char>(a + 1);
  }
  return s;
}

AccessWords LoadAccessWords() {
  AccessWords w;
  const bool checks = IOChecks();
  const uint8_t mode = FileMode;
  SetIOChecks(false);
  FileMode = 0;
  DosFile f;
  // Beside the program itself, whatever the data directory given: a pupil's own file, in his user
  // directory or beside a copy of the data, opens nothing.
  const std::string self = ParamStr(0);
  Assign(f, self.substr(0, self.rfind('\\') + 1) + std::string(AccessFileName));
  ResetInstalled(f, 1);
  if (IOResult() == 0) {
    char buf[512];
    uint32_t got = 0;
    BlockRead(f, buf, sizeof buf, &got);
    IOResult();
    Close(f);
    IOResult();
    std::string text(buf, got);
    std::string lines[3];
    int n = 0;
    for (char c : text) {
      if (c == '\n') { if (++n == 3) break; continue; }
      if (c != '\r') lines[n] += c;
    }
    w.firstHash = lines[0];
    w.secondHash = lines[1];
    w.defaults = lines[2] == DefaultsMark;
    w.present = !w.firstHash.empty() && !w.secondHash.empty();
  }
  FileMode = mode;
  SetIOChecks(checks);
  return w;
}


bool IsFirstWord(const AccessWords& words, std::string_view line) {
  return words.present && !line.empty() && WordHashMatches(words.firstHash, line);
}

bool IsSecondWord(const AccessWords& words, std::string_view scrambled) {
  return words.present && scrambled.size() == 14 && WordHashMatches(words.secondHash, scrambled);
}

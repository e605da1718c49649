// Reading the access words of the hidden options, and their scrambling.
#include "access_words.h"

#include "files.h"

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

AccessWords LoadAccessWords(std::string_view dataPath) {
  AccessWords w;
  const bool checks = IOChecks();
  const uint8_t mode = FileMode;
  SetIOChecks(false);
  FileMode = 0;
  DosFile f;
  Assign(f, std::string(dataPath) + std::string(AccessFileName));
  Reset(f, 1);
  if (IOResult() == 0) {
    char buf[256];
    uint32_t got = 0;
    BlockRead(f, buf, sizeof buf, &got);
    IOResult();
    Close(f);
    IOResult();
    std::string text(buf, got);
    std::string lines[2];
    int n = 0;
    for (char c : text) {
      if (c == '\n') { if (++n == 2) break; continue; }
      if (c != '\r') lines[n] += c;
    }
    w.first = lines[0];
    w.secondScrambled = lines[1];
    w.present = !w.first.empty() || !w.secondScrambled.empty();
  }
  FileMode = mode;
  SetIOChecks(checks);
  return w;
}

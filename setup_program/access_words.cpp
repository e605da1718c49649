// Reading the access words of the hidden options, and their scrambling.
#include "access_words.h"

#include <sodium.h>

#include "dos.h"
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
    w.present = sodium_init() >= 0 && !w.firstHash.empty() && !w.secondHash.empty();
  }
  FileMode = mode;
  SetIOChecks(checks);
  return w;
}

namespace {
bool Matches(const std::string& hash, std::string_view line) {
  // Only a hash of the cost that mots_acces writes is tried: a damaged or altered file can neither be
  // read as a match nor make the check take the memory and the time it would name.
  return hash.size() < crypto_pwhash_STRBYTES &&
         crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0 &&
         crypto_pwhash_str_verify(hash.c_str(), line.data(), line.size()) == 0;
}
}  // namespace

bool IsFirstWord(const AccessWords& words, std::string_view line) {
  return words.present && !line.empty() && Matches(words.firstHash, line);
}

bool IsSecondWord(const AccessWords& words, std::string_view scrambled) {
  return words.present && scrambled.size() == 14 && Matches(words.secondHash, scrambled);
}

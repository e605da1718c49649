// The access words of the hidden options, kept in a small file beside the programs.
//
// ACCES.DAT holds two lines, each a salted slow hash (Argon2id, as libsodium writes it) of one word
// as it is compared: the first access word upper-cased, the second upper-cased and then scrambled.
// The words themselves are kept nowhere. A third line DEFAUT says that the words are those the package
// is distributed with, which the teacher is to change. The file is read beside the program only.
// Without the file, or with a damaged one, the hidden options stay shut.
#pragma once
#include <string>
#include <string_view>

struct AccessWords {
  bool present = false;
  std::string firstHash;   // of the typed line, upper-cased
  std::string secondHash;  // of the typed line upper-cased and scrambled
  bool defaults = false;   // the words the package is distributed with
};

constexpr std::string_view AccessFileName = "ACCES.DAT";
constexpr std::string_view DefaultsMark = "DEFAUT";

// The scrambling of a 14-character line: for i = 1..7 the characters at i and 15 - i change places and
// each gets one added to its code.
std::string ScrambleWord(std::string_view line);

AccessWords LoadAccessWords();
// Whether the line (already upper-cased) is the first access word; the scrambled line the second.
bool IsFirstWord(const AccessWords& words, std::string_view line);
bool IsSecondWord(const AccessWords& words, std::string_view scrambled);

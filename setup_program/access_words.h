// The access words of the hidden options, kept in a small file beside the programs.
//
// ACCES.DAT holds two lines: the first access word as typed (upper case), and the second access word
// in its scrambled form. Without the file the hidden options cannot be opened.
#pragma once
#include <string>
#include <string_view>

struct AccessWords {
  bool present = false;
  std::string first;            // compared with the typed line, upper-cased
  std::string secondScrambled;  // compared with the typed line once scrambled
};

constexpr std::string_view AccessFileName = "ACCES.DAT";

// The scrambling of a 14-character line: for i = 1..7 the characters at i and 15 - i change places and
// each gets one added to its code.
std::string ScrambleWord(std::string_view line);

AccessWords LoadAccessWords(std::string_view dataPath);

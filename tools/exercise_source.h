// Exercise sources: UTF-8 text with LF (or CR LF) line ends, turned into the file the runner reads,
// code page 437 with CR LF line ends.
#pragma once
#include <string>
#include <string_view>

struct SourceFault {
  int line = 0;          // 0: no fault
  std::string what;      // French, UTF-8
};

// The code page 437 bytes of a source; false (and the first fault) when a character has no code
// page 437 byte or the UTF-8 is broken (a file already converted, in code page 437, is said to be so). The control characters 1 to 31 may be written as themselves
// or as the symbols the PC shows for them (▬ for the accent escape 22).
bool ExerciseFromSource(std::string_view utf8, std::string& out, SourceFault& fault);

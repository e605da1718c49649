// What the generators share in reading their sources: one command a line, '#' starts a comment (or
// another character where '#' is drawn), a fault stops the build with the file, the line and a
// French message.
#pragma once
#include <cstdlib>
#include <iostream>
#include <istream>
#include <string>

namespace source {

[[noreturn]] inline void Fail(const std::string& where, int line, const std::string& what) {
  std::cerr << where << ":" << line << ": " << what << "\n";
  std::exit(1);
}

// The next line without its comment (from `comment` on); false at the end. `line` counts the lines
// read.
inline bool NextLine(std::istream& in, std::string& text, int& line, char comment = '#') {
  if (!std::getline(in, text)) return false;
  ++line;
  const size_t hash = text.find(comment);
  if (hash != std::string::npos) text.resize(hash);
  return true;
}

}  // namespace source

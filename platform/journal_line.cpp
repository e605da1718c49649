/*
 * Writes one field of a journal line and takes a whole line apart again, so that a ';' or '"'
 * inside a value survives the round trip.
 */
#include "journal_line.h"

namespace journal_line {

std::string Field(std::string_view text) {
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
  std::string q = "\"";
  for (char c : text) {
    if (c == '\n' || c == '\r') c = ' ';
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A doubled quote within quotes stands for one: "a""b" gives a"b, the second quote being
      // skipped.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') out.back() += '"', ++i;
      else if (c == '"') quoted = false;
      else out.back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

}  // namespace journal_line

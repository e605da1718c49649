// Turning an exercise source into code page 437 with CR LF line ends.
#include "exercise_source.h"

#include <cstdint>

#include "cp437.h"

namespace {

int ByteFor(char32_t c) {
  const int b = cp437::FromUnicode(c);
  if (b >= 0) return b;
  for (int i = 1; i < 32; ++i)
    if (cp437::ToUnicode[i] == c) return i;
  if (cp437::ToUnicode[127] == c) return 127;
  return -1;
}

std::string Hex(char32_t c) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) s += digits[(c >> shift) & 15];
  return s;
}

}  // namespace

bool ExerciseFromSource(std::string_view utf8, std::string& out, SourceFault& fault) {
  out.clear();
  fault = SourceFault{};
  size_t i = 0;
  int line = 1;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // a byte-order mark left by an editor
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c;
    int extra;
    if (b < 0x80) { c = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
    else { extra = -1; c = 0; }
    bool broken = extra < 0 || i + static_cast<size_t>(extra) >= utf8.size();
    for (int k = 1; !broken && k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(utf8[i + k]);
      if ((n & 0xC0) != 0x80) broken = true;
      else c = (c << 6) | (n & 0x3F);
    }
    if (broken) {
      fault = {line, "texte UTF-8 invalide (le fichier doit être enregistré en UTF-8)"};
      return false;
    }
    i += static_cast<size_t>(extra) + 1;
    if (c == '\n') {
      if (out.empty() || out.back() != '\r') out += '\r';
      out += '\n';
      ++line;
      continue;
    }
    const int byte = ByteFor(c);
    if (byte < 0) {
      std::string shown;
      shown.assign(utf8.substr(i - extra - 1, static_cast<size_t>(extra) + 1));
      fault = {line, "le caractère « " + shown + " » (" + Hex(c) + ") n'existe pas dans la page de code 437 du PC"};
      return false;
    }
    out += static_cast<char>(byte);
  }
  return true;
}

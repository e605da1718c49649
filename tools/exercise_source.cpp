// Turning an exercise source into code page 437 with CR LF line ends.
#include "exercise_source.h"

#include <cstdint>

#include "cp437.h"

namespace {

// The direct mapping wins; only when it gives a negative result are the symbols shown for 1 to 31
// and 127 searched, so ▬ becomes 22. -1 means no byte exists.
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
  // Shifts 12, 8, 4 and 0 give four padded digits: 0xE9 reads U+00E9.
  for (int shift = 12; shift >= 0; shift -= 4) s += digits[(c >> shift) & 15];
  return s;
}

// A file the converter itself wrote: CR LF line ends only, and its bytes beyond ASCII all among code
// page 437's accented letters and signs (0x80 to 0xAF: é is 0x82, à 0x85), where a text saved in
// an eight-bit Western code page would have its letters from 0xC0 on.
bool LooksConverted(std::string_view bytes) {
  bool lineEnd = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    if (b == '\n') {
      if (i == 0 || bytes[i - 1] != '\r') return false;
      lineEnd = true;
    }
    if (b > 0xAF) return false;
  }
  return lineEnd;
}

}  // namespace

bool ExerciseFromSource(std::string_view utf8, std::string& out, SourceFault& fault) {
  out.clear();
  fault = SourceFault{};
  size_t i = 0;
  int line = 1;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // a byte-order mark left by an editor
  while (i < utf8.size()) {
    const cp437::Utf8Char decoded = cp437::DecodeUtf8(utf8, i);
    if (decoded.length == 0) {
      fault = LooksConverted(utf8) ? SourceFault{line, "le fichier semble déjà converti (page de code 437, fins de ligne CR LF) : "
                                                       "il n'y a rien à convertir, le programme d'exercices le lit tel quel"}
                                   : SourceFault{line, "texte UTF-8 invalide (le fichier doit être enregistré en UTF-8)"};
      return false;
    }
    const char32_t c = decoded.code;
    const size_t start = i;
    i += decoded.length;
    if (c == '\n') {
      if (out.empty() || out.back() != '\r') out += '\r';
      out += '\n';
      ++line;
      continue;
    }
    const int byte = ByteFor(c);
    if (byte < 0) {
      std::string shown;
      shown.assign(utf8.substr(start, decoded.length));
      fault = {line, "le caractère « " + shown + " » (" + Hex(c) + ") n'existe pas dans la page de code 437 du PC"};
      return false;
    }
    out += static_cast<char>(byte);
  }
  return true;
}

// Conversions between code page 437 and UTF-8.
#include "cp437.h"

namespace cp437 {

namespace {
// Merges the graphic symbols for the low bytes, ASCII and the upper half from the header into one
// table of code points at compile time. The two conversions to UTF-8 look bytes up in that table
// and share one encoder, differing in how they treat control bytes. The way back decodes one
// character at a time and emits exactly one byte for each.
constexpr char32_t Low[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                              0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                              0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                              0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr auto MakeTable() {
  struct T { char32_t v[256]; } t{};
  for (int i = 0; i < 32; ++i) t.v[i] = Low[i];
  for (int i = 32; i < 127; ++i) t.v[i] = static_cast<char32_t>(i);
  t.v[127] = 0x2302;
  for (int i = 0; i < 128; ++i) t.v[128 + i] = detail::High[i];
  return t;
}
constexpr auto Table = MakeTable();

// The thresholds choose the shortest UTF-8 form. U+2588 takes three bytes: 0xE0 | 2 gives E2, 0x80
// | 0x16 gives 96, 0x80 | 0x08 gives 88.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
}  // namespace

// Built from constexpr values, so it is filled before any dynamic initializer runs.
const char32_t ToUnicode[256] = {
#define ROW(i) Table.v[i], Table.v[i + 1], Table.v[i + 2], Table.v[i + 3], Table.v[i + 4], \
               Table.v[i + 5], Table.v[i + 6], Table.v[i + 7]
    ROW(0),   ROW(8),   ROW(16),  ROW(24),  ROW(32),  ROW(40),  ROW(48),  ROW(56),
    ROW(64),  ROW(72),  ROW(80),  ROW(88),  ROW(96),  ROW(104), ROW(112), ROW(120),
    ROW(128), ROW(136), ROW(144), ROW(152), ROW(160), ROW(168), ROW(176), ROW(184),
    ROW(192), ROW(200), ROW(208), ROW(216), ROW(224), ROW(232), ROW(240), ROW(248),
#undef ROW
};

std::string FromUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const Utf8Char c = DecodeUtf8(s, i);
    const int code = c.length ? FromUnicode(c.code) : -1;
    out += code < 0 ? '?' : static_cast<char>(code);
    // A malformed byte is skipped alone, so each gives its own '?', while a valid character
    // without a byte gives a single '?' for its whole length.
    i += c.length ? c.length : 1;
  }
  return out;
}

std::string ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x20) out += ch;
    else AppendUtf8(out, ToUnicode[b]);
  }
  return out;
}

std::string ToUtf8Symbols(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b == 0 ? U' ' : ToUnicode[b]);
  }
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  // Accented letters stay: 0x82 (é) does not become 0x90 (É).
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace cp437

// Code page 437, the package's own text encoding, and UTF-8, the encoding of every source.
//
// Texts of the package are written in the sources as UTF-8 literals and turned into code page 437
// bytes at compile time with the suffix _cp ("Écrivez"_cp). Traces and snapshots go the other way.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp437 {

// The Unicode code point shown for each byte (0x00-0x1F are the graphic symbols of the PC font).
extern const char32_t ToUnicode[256];

// The byte for a code point, or -1 when code page 437 has none.
constexpr int FromUnicode(char32_t c);

std::string FromUtf8(std::string_view utf8);   // unknown characters become '?'
std::string ToUtf8(std::string_view cp437);    // control bytes 0x00-0x1F kept as they are
std::string ToUtf8Symbols(std::string_view cp437);  // control bytes shown as their PC symbols
std::string Upper(std::string_view cp437);     // DOS upper case (ASCII letters only)

namespace detail {
constexpr char32_t High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
}  // namespace detail

constexpr int FromUnicode(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int i = 0; i < 128; ++i)
    if (detail::High[i] == c) return 0x80 + i;
  return -1;
}

// One UTF-8 character at text[i]: its code point and its length in bytes; length 0 when the bytes
// there are no valid UTF-8 (a stray continuation byte, a sequence cut short).
struct Utf8Char {
  char32_t code;
  size_t length;
};
constexpr Utf8Char DecodeUtf8(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  char32_t c;
  size_t extra;
  if (b < 0x80) return {b, 1};
  if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
  else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
  else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
  else return {0, 0};
  if (i + extra >= text.size()) return {0, 0};
  for (size_t k = 1; k <= extra; ++k) {
    const auto n = static_cast<unsigned char>(text[i + k]);
    if ((n & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (n & 0x3F);
  }
  return {c, extra + 1};
}

// A UTF-8 literal turned into code page 437 bytes when the program is compiled.
template <size_t N>
struct Literal {
  char utf8[N];
  consteval Literal(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) utf8[i] = s[i];
  }
};

template <size_t N>
struct Bytes {
  char data[N] = {};
  size_t size = 0;
  constexpr operator std::string_view() const { return {data, size}; }
  std::string str() const { return std::string(data, size); }
};

template <Literal L>
consteval auto Convert() {
  Bytes<sizeof(L.utf8)> out;
  const std::string_view text(L.utf8, sizeof(L.utf8) - 1);
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8(text, i);
    if (c.length == 0) throw "text that is no valid UTF-8";
    const int code = FromUnicode(c.code);
    if (code < 0) throw "character without a code page 437 byte";
    out.data[out.size++] = static_cast<char>(code);
    i += c.length;
  }
  return out;
}

template <Literal L>
inline constexpr auto Stored = Convert<L>();
// The same bytes as a view that lives as long as the program. The literal operator hands out a
// reference to it: clang 14 crashes on a literal operator template whose result is a new view when
// the literal is the argument of a constructor (std::string("…"_cp)).
template <Literal L>
inline constexpr std::string_view StoredView = Stored<L>;

}  // namespace cp437

// "Texte accentué"_cp: the code page 437 bytes of a UTF-8 literal, as a std::string_view.
template <cp437::Literal L>
constexpr const std::string_view& operator""_cp() {
  return cp437::StoredView<L>;
}

// Length-prefixed strings of fixed capacity, as the package's records and files store them.
//
// Byte 0 is the length, characters are 1-based; assignments and appends are cut at the capacity.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <size_t N>
struct PString {
  static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");
  uint8_t bytes[N + 1] = {};

  PString() = default;
  PString(std::string_view s) { assign(s); }

  void assign(std::string_view s) {
    const size_t n = std::min(s.size(), N);
    if (n) std::memcpy(bytes + 1, s.data(), n);
    bytes[0] = static_cast<uint8_t>(n);
  }
  PString& operator=(std::string_view s) { assign(s); return *this; }
  PString& operator+=(std::string_view s) {
    const size_t room = N - bytes[0];
    const size_t n = std::min(s.size(), room);
    if (n) std::memcpy(bytes + 1 + bytes[0], s.data(), n);
    bytes[0] = static_cast<uint8_t>(bytes[0] + n);
    return *this;
  }
  PString& operator+=(char c) { return *this += std::string_view(&c, 1); }

  size_t size() const { return std::min<size_t>(bytes[0], N); }
  bool empty() const { return bytes[0] == 0; }
  void setLength(size_t n) { bytes[0] = static_cast<uint8_t>(std::min(n, N)); }
  static constexpr size_t capacity() { return N; }
  // 1-based character access; index 0 is the length byte.
  uint8_t& operator[](size_t i) { return bytes[i]; }
  uint8_t operator[](size_t i) const { return bytes[i]; }
  std::string_view view() const { return {reinterpret_cast<const char*>(bytes + 1), size()}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
};

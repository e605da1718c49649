// Keys as the kit reads them: plain characters, and the scan codes of extended keys.
#pragma once
#include <cstdint>

constexpr uint8_t KeyBackspace = 8, KeyEnter = 13, KeyEsc = 27;
// Scan codes of extended keys (ReadKey gives 0 first).
constexpr uint8_t KeyF1 = 59, KeyUp = 72, KeyLeft = 75, KeyRight = 77, KeyDown = 80;

// DOS upper case: the ASCII letters only.
constexpr uint8_t UpCase(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c; }

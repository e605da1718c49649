// The PC's ROM character sets built into the machine, indexed by code page 437 byte, one byte a row
// (top to bottom), the leftmost pixel in the high bit. make_font_tables renders them at build time
// from the PC font outlines; their licence notice goes with the package as POLICES.TXT.
#pragma once
#include <cstdint>

namespace mach {
extern const uint8_t RomFont8[256][8];    // the BIOS 8 x 8 set: text on the graphics screen
extern const uint8_t RomFont14[256][14];  // the EGA 8 x 14 set: the text screen
}  // namespace mach

// Pictures written as PNG files: compressed by libpng where the build has it, else in stored
// (uncompressed) deflate blocks, which every PNG reader reads. Used by the machine (snapshots, printed
// pages, screenshots) and by the build's icon maker.
#pragma once
#include <cstdint>
#include <string>

// Pixels 0xRRGGBB, row by row; with `alpha`, 0xAARRGGBB where AA is the pixel's opacity. False when
// the file cannot be written whole.
bool WritePngFile(const std::string& path, const uint32_t* pixels, int width, int height, bool alpha = false);

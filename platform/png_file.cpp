// Pictures written as PNG files, compressed by libpng.
#include <png.h>

#include <cstdio>
#include <vector>

#include "png_writer.h"

bool WritePngFile(const std::string& path, const uint32_t* pixels, int width, int height, bool alpha) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, so one branch cleans up both a failed
  // creation and any later write error.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const size_t channels = alpha ? 4 : 3;
  std::vector<uint8_t> row(static_cast<size_t>(width) * channels);
  for (int y = 0; y < height; ++y) {
    uint8_t* out = row.data();
    for (int x = 0; x < width; ++x) {
      // Widening y first keeps the index from overflowing an int on large pictures.
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      *out++ = static_cast<uint8_t>(p >> 16);
      *out++ = static_cast<uint8_t>(p >> 8);
      *out++ = static_cast<uint8_t>(p);
      // PNG wants the opacity last: 0x80FF0000 is written as FF 00 00 80. Without alpha the top
      // byte is ignored.
      if (alpha) *out++ = static_cast<uint8_t>(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at the close, so a full disk can show up here.
  return std::fclose(f) == 0;
}

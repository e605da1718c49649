// Writing a picture as a PNG file without libpng: the rows in stored (uncompressed) deflate blocks,
// with the checksums the format asks for. Larger than a compressed file, read by every PNG reader.
#include <array>
#include <cstdio>
#include <vector>

#include "png_writer.h"

namespace {
// Each entry is the effect of one byte value on the CRC, worked out bit by bit with the reflected
// polynomial, so Crc needs one lookup a byte.
std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

// The result lacks the final inversion, which Chunk applies.
uint32_t Crc(const uint8_t* p, size_t n, uint32_t crc = 0xFFFFFFFFu) {
  static const std::array<uint32_t, 256> table = CrcTable();
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// Most significant byte first, as PNG lengths and checksums and the zlib trailer need: 0x0102
// gives 00 00 01 02.
void Be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Be32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so it starts here.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Be32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}
}  // namespace

// A failed write can leave a partial file under `path`; DrawPage therefore passes a temporary name
// and unlinks it on false.
bool WritePngFile(const std::string& path, const uint32_t* pixels, int width, int height, bool alpha) {
  // The filtered rows (filter 0 each), as zlib data made of stored blocks.
  const size_t channels = alpha ? 4 : 3;
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (1 + channels * width));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      raw.push_back(static_cast<uint8_t>(p >> 16));
      raw.push_back(static_cast<uint8_t>(p >> 8));
      raw.push_back(static_cast<uint8_t>(p));
      if (alpha) raw.push_back(static_cast<uint8_t>(p >> 24));
    }
  }
  std::vector<uint8_t> z{0x78, 0x01};
  constexpr size_t Block = 65535;
  // A stored block's length has 16 bits, hence the split: 640 x 350 RGB makes 672350 bytes, ten
  // full blocks and a last one of 17000, which alone carries the final flag.
  for (size_t at = 0; at < raw.size() || at == 0; at += Block) {
    const size_t n = std::min(Block, raw.size() - at);
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // The length again, complemented, low byte first like the length itself.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    if (raw.empty()) break;
  }
  // Adler-32 of the uncompressed rows, without the block headers; both sums stay below 65521, so
  // they pack into 32 bits.
  uint32_t a = 1, b = 0;
  for (const uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, b << 16 | a);

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Be32(header, static_cast<uint32_t>(width));
  Be32(header, static_cast<uint32_t>(height));
  // 8 bits, RGB or RGBA, deflate, filter 0, no interlace
  header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first so that the file is closed even after a short write; buffered bytes may
  // fail only here.
  return std::fclose(f) == 0 && ok;
}

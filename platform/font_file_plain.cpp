// A console font file read whole in a build without zlib (APIVOL_CONSOLE_FONTS off): uncompressed
// files only.
#include <cstdio>

#include "private/machine_services.h"

namespace mach {

bool ReadFontFile(const std::string& path, std::vector<uint8_t>& data) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t chunk[16384];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
  const bool whole = !std::ferror(f);
  std::fclose(f);
  return whole && !data.empty();
}

}  // namespace mach

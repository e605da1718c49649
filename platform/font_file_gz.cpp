// A console font file read whole, plain or gzip-compressed (zlib).
#include <zlib.h>

#include "private/machine_services.h"

namespace mach {

bool ReadFontFile(const std::string& path, std::vector<uint8_t>& data) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t chunk[16384];
  int n;
  while ((n = gzread(f, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
  gzclose(f);
  return n == 0 && !data.empty();
}

}  // namespace mach

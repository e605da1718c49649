// Screen pictures in a build without libpng (APIVOL_PNG off): none is written.
#include "private/machine_services.h"

namespace mach {

bool WritePng(const std::string&, const uint32_t*, int, int) { return false; }

}  // namespace mach

// Reading screen image files.
#include "screen_images.h"

#include <string>

#include "files.h"
#include "graph.h"
#include "kit_state.h"

namespace {
// Opens the file of bytes `name` read-only; false (and nothing reported) when that fails.
bool TryReset(DosFile& f, const std::string& name) {
  const bool checks = IOChecks();
  // With checks off, a failed Reset leaves its code for IOResult instead of stopping the program.
  SetIOChecks(false);
  Assign(f, name);
  Reset(f, 1);
  // IOResult also clears the error, so it is read before the caller's setting returns.
  const bool ok = IOResult() == 0;
  SetIOChecks(checks);
  return ok;
}
}  // namespace

ScreenImage ReadScreenImage(std::string_view name, int x1, int y1, int x2, int y2) {
  ScreenImage picture;
  picture.size = ImageSize(x1, y1, x2, y2);
  FileMode = 0;
  DosFile f;
  if (!TryReset(f, std::string(name))) {
    Assign(f, ProgramPath.str() + std::string(name));
    // This second try runs under the caller's own checks, outside TryReset.
    Reset(f, 1);
  }
  // The caller owns this buffer and hands it to ReleaseScreenImage; copies of the struct share it.
  picture.image = new uint8_t[picture.size]();
  BlockRead(f, picture.image, picture.size);
  Close(f);
  return picture;
}

void PutScreenImage(int x, int y, const ScreenImage& picture) {
  if (picture.image && ImageFits(picture.image, picture.size)) PutImage(x, y, picture.image, NormalPut);
}

void ReleaseScreenImage(ScreenImage& picture) {
  delete[] picture.image;
  // Clearing the pointer makes a second release of the same struct harmless.
  picture = ScreenImage{};
}

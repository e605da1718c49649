// Screen image files (ruche.map, ronds.map): one image as GetImage saved it on the user's display,
// read back to be put on the screen.
#pragma once
#include <cstdint>
#include <string_view>

struct ScreenImage {
  uint8_t* image = nullptr;  // the bytes read, as GetImage made them
  uint16_t size = 0;         // how many
};

// Reads ImageSize(x1, y1, x2, y2) bytes of the file `name` from the current directory or, failing
// that, from ProgramPath into a new buffer. A file missing in both places or shorter than that is a
// fatal input/output error.
ScreenImage ReadScreenImage(std::string_view name, int x1, int y1, int x2, int y2);
// Puts the image at x, y (normal copy) when its header and size fit the open mode; an image made for
// another display, or cut short, is not drawn at all.
void PutScreenImage(int x, int y, const ScreenImage& picture);
// Releases the buffer.
void ReleaseScreenImage(ScreenImage& picture);

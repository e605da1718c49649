// The data files that sociale cannot do without, and the clear stop when one is missing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen_images.h"

// Checks that the file `dosName` can be opened and holds at least `bytes` bytes; otherwise stops the
// program: back to text mode, a French line naming `shownName` and what to do, then the run-time
// error report with the DOS error number as exit code.
void RequireDataFile(const std::string& dosName, std::string_view shownName, uint32_t bytes);
// A screen image file made by adapte, from the current directory or else ProgramPath: ImageSize of
// the rectangle, read into a new buffer. Missing or short, it stops the program as above.
ScreenImage LoadPicture(std::string_view name, int x1, int y1, int x2, int y2);

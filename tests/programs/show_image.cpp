// Shows screen image files on the display and takes a snapshot: show_image NAME FILE X Y [FILE X Y ...]
#include <string>
#include <vector>

#include "dos.h"
#include "files.h"
#include "graph.h"
#include "private/machine_services.h"
#include "program.h"

namespace {
void Body() {
  int16_t driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  if (driver == CGA) SetGraphMode(CGAC1);
  for (int i = 2; i + 2 <= ParamCount(); i += 3) {
    DosFile f;
    FileMode = 0;
    Assign(f, ParamStr(i));
    Reset(f, 1);
    std::vector<uint8_t> image(FileSize(f));
    BlockRead(f, image.data(), static_cast<uint32_t>(image.size()));
    Close(f);
    if (ImageFits(image.data(), static_cast<uint32_t>(image.size())))
      PutImage(std::stoi(ParamStr(i + 1)), std::stoi(ParamStr(i + 2)), image.data(), NormalPut);
  }
  mach::Snapshot(ParamStr(1));
}
}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "show_image", Body); }

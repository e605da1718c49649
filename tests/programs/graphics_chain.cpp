// A parent and its child on one machine: "graphics_chain parent CHILD" sets a drawing style, runs
// CHILD (this program again, "graphics_chain child") through Exec, then draws with its own style and
// writes what it finds; the child opens graphics, sets other styles and ends with graphics open.
#include <string>

#include "dos.h"
#include "graph.h"
#include "program.h"

namespace {
std::string Pixels(int x1, int x2, int y) {
  std::string s;
  for (int x = x1; x <= x2; ++x) s += GetPixel(x, y) ? static_cast<char>('0' + GetPixel(x, y)) : '.';
  return s;
}

void Body() {
  int16_t driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  if (ParamStr(1) == "child") {
    SetColor(1);
    SetFillStyle(SolidFill, 3);
    SetLineStyle(SolidLn, 0, NormWidth);
    SetTextStyle(DefaultFont, HorizDir, 1);
    MoveTo(0, 0);
    PutPixel(0, 0, 9);  // the parent sees it: one screen
    return;
  }
  SetColor(4);
  PutPixel(0, 0, 0);
  SetFillStyle(HatchFill, 2);
  SetLineStyle(DottedLn, 0, ThickWidth);
  SetTextStyle(DefaultFont, HorizDir, 2);
  MoveTo(30, 40);
  Exec(ParamStr(2), "child");
  LineTo(41, 40);
  Bar(100, 103, 107, 104);
  const std::string report = "exec=" + std::to_string(DosError) + " child=" + std::to_string(GetPixel(0, 0)) +
                             " colour=" + std::to_string(GetColor()) + " text=" + std::to_string(TextWidth("ab")) +
                             " line=" + Pixels(30, 41, 39) + "/" + Pixels(30, 41, 41) +
                             " bar=" + Pixels(100, 107, 103) + "/" + Pixels(100, 107, 104);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(0, 200, report);
  CloseGraph();
}
}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "graphics_chain", Body); }

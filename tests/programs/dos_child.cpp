// A child program: writes each of its arguments on a line of the text screen, leaves the cursor at
// column 1, row 1 and ends with code 7; "halt N" ends at once with code N.
#include <cstdlib>
#include <string>

#include "crt.h"
#include "dos.h"
#include "program.h"

namespace {
void Body() {
  if (ParamStr(1) == "halt") Halt(std::atoi(ParamStr(2).c_str()));
  for (int i = 1; i <= ParamCount(); ++i) {
    GotoXY(1, 2 + i);
    Write("arg " + std::to_string(i) + "=[" + ParamStr(i) + "]");
  }
  GotoXY(1, 1);
  Halt(7);
}
}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "dos_child", Body); }

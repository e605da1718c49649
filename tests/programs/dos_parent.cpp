// A parent program: dos_parent PROGRAM COMMANDLINE runs PROGRAM through Exec from column 10, row 20
// and then writes what it sees: DosError, DosExitCode and where the child left the cursor.
#include <string>

#include "crt.h"
#include "dos.h"
#include "program.h"

namespace {
void Body() {
  GotoXY(10, 20);
  SwapVectors();
  Exec(ParamStr(1), ParamStr(2));
  SwapVectors();
  const int x = WhereX(), y = WhereY();
  GotoXY(1, 24);
  Write("error=" + std::to_string(DosError) + " exit=" + std::to_string(DosExitCode()) +
        " cursor=" + std::to_string(x) + "," + std::to_string(y));
}
}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "dos_parent", Body); }

// A parent of the exercise runner, as APIVOL is: starts the program ParamStr(1) with the command line
// ParamStr(2) through Exec, then writes where the child left the text cursor and its exit code,
// "PROBE column row code".
#include <string>

#include "crt.h"
#include "dos.h"
#include "program.h"

namespace {
void Body() {
  Exec(ParamStr(1), ParamStr(2));
  const int x = WhereX(), y = WhereY();
  Write("PROBE " + std::to_string(x) + " " + std::to_string(y) + " " +
        std::to_string(DosError == 0 ? DosExitCode() : 1000 + DosError));
}
}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "runner_probe", Body); }

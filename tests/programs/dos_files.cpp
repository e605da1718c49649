// A program of the machine for the file tests: dos_files MODE NAME.
//   open NAME       read-only Reset with I/O checking on (a missing file is fatal)
//   killwrite NAME  Rewrite, write, then killed before Close
//   leaveopen NAME  Rewrite, write, then Halt without Close
//   print NAME      Rewrite of the printer NAME, two writes, Close
#include <csignal>
#include <string>

#include "dos.h"
#include "files.h"
#include "program.h"

namespace {
void Body() {
  const std::string mode = ParamStr(1);
  DosFile f;
  Assign(f, ParamStr(2));
  if (mode == "open") {
    FileMode = 0;
    Reset(f, 1);
  } else if (mode == "killwrite" || mode == "leaveopen") {
    Rewrite(f, 1);
    BlockWrite(f, "written", 7);
    if (mode == "killwrite") std::raise(SIGKILL);
    Halt(0);
  } else if (mode == "print") {
    Rewrite(f, 1);
    BlockWrite(f, "\x1b@", 2);
    BlockWrite(f, "\x1b" "3\x18\r\n", 5);
    Close(f);
  }
}
}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "dos_files", Body); }

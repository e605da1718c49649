// A program that waits as the package waits, for the idle tests: it writes "debut", then waits in the
// way its argument names, then writes "fin" (the trace gives the machine time of both).
//   pause  300 steps of a mouse read, Delay(1) and KeyPressed, nothing drawn (the kit's Pause)
//   polls  500 looks at the keyboard without a Delay, nothing drawn (a menu waiting for a key)
//   blink  10 times: a character drawn, then 20 steps of a mouse read and Delay(1) (a blinking marker)
#include <string>

#include "crt.h"
#include "mouse.h"
#include "program.h"

namespace {

std::string how;

void ReadMouse() {
  MouseRegs r{3, 0, 0, 0};
  MouseInt(r);
}

void Body() {
  ClrScr();
  Write("debut");
  if (how == "pause") {
    for (int i = 0; i < 300; ++i) {
      ReadMouse();
      Delay(1);
      if (KeyPressed()) break;
    }
  } else if (how == "polls") {
    for (int i = 0; i < 500 && !KeyPressed(); ++i) {
    }
  } else if (how == "blink") {
    for (int k = 0; k < 10; ++k) {
      GotoXY(1, 3);
      Write(k % 2 ? "v" : "V");
      for (int i = 0; i < 20; ++i) {
        ReadMouse();
        Delay(1);
      }
    }
  }
  GotoXY(1, 5);
  Write("fin");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) how = argv[1];
  return RunProgram(argc, argv, "idle_probe", Body);
}

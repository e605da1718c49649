// A menu waiting for a key, as the package's menus wait: KeyPressed polled in a loop.
#include "crt.h"
#include "program.h"

namespace {
void Body() {
  TextBackground(Blue);
  TextColor(White);
  ClrScr();
  GotoXY(30, 8);
  Write("L'abeille butineuse");
  GotoXY(30, 11);
  Write("1. Le vol");
  GotoXY(30, 12);
  Write("2. La danse");
  GotoXY(30, 14);
  TextColor(Yellow | Blink);
  Write("Votre choix ?");
  while (true) {
    while (!KeyPressed()) {
    }
    if (ReadKey() == 27) return;
  }
}
}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "idle_menu", Body); }

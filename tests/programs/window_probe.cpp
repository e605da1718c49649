// A small program for the window tests: a picture of known shape (a white bar of 200 x 100 pixels at
// 100, 50 on the 640 x 350 screen), then the codes of the keys it reads, shown with OutTextXY.
//
// Keys: x starts this same program as a child ("enfant") and, once it returns, writes apres.txt;
// s sounds 440 Hz for 400 ms; m shows the mouse ("souris X Y BUTTONS"); t shows the time of day it
// reads ("temps CENTIEMES", hundredths since midnight); f plays a flight of 40 steps of 40 ms (a bar
// moving across) and shows "vol fini"; c shows "attente clic" and waits for a mouse button, then
// shows "clic X Y BUTTONS"; g writes three lines in the top right corner, as a title screen's credits;
// e stops with a fatal error (file not found); ESC ends. The child traces
// under the name winchild. With the argument "texte": the text screen instead, a blinking yellow
// "clignote" at column 10 of row 5, a steady white "fixe" at column 10 of row 7 and the cursor at
// column 40 of row 12, until ESC.
#include <fstream>
#include <string>

#include "crt.h"
#include "dos.h"
#include "graph.h"
#include "mouse.h"
#include "probe_report.h"
#include "program.h"

namespace {

void Show(const std::string& text) {
  SetFillStyle(SolidFill, Black);
  Bar(10, 300, 639, 320);
  SetColor(Yellow);
  OutTextXY(10, 300, text);
}

void TextScreen() {
  TextColor(Yellow | Blink);
  GotoXY(10, 5);
  Write("clignote");
  TextColor(White);
  GotoXY(10, 7);
  Write("fixe");
  GotoXY(40, 12);
  while (ReadKey() != 27) {
  }
}

void Body() {
  if (ParamStr(1) == "texte") return TextScreen();
  const bool child = ParamStr(1) == "enfant";
  int16_t driver = VGA, mode = 1;  // 640 x 350, 16 colours
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, White);
  Bar(100, 50, 299, 149);
  SetColor(LightGreen);
  OutTextXY(10, 10, child ? "enfant" : "parent");
  // WINPROBE_RESET=0: the mouse read without resetting the driver first, as APIVOL's menus do.
  if (probe::Param("WINPROBE_RESET") != "0") {
    MouseRegs reset{0, 0, 0, 0};
    MouseInt(reset);
  }
  while (true) {
    while (!KeyPressed()) {
    }
    const char c = ReadKey();
    std::string text = "touche " + std::to_string(static_cast<uint8_t>(c));
    if (c == 0) text += " " + std::to_string(static_cast<uint8_t>(ReadKey()));
    Show(text);
    if (c == 27) return;
    if (c == 'x' && !child) {
      Exec("WINPROBE.EXE", "enfant");
      std::ofstream("apres.txt") << "retour\n";
      Show("retour");
    } else if (c == 's') {
      Sound(440);
      Delay(400);
      NoSound();
    } else if (c == 't') {
      uint16_t h = 0, m = 0, sec = 0, hs = 0;
      GetTime(h, m, sec, hs);
      Show("temps " + std::to_string(((h * 60 + m) * 60 + sec) * 100 + hs));
    } else if (c == 'f') {
      for (int step = 0; step < 40; ++step) {
        SetFillStyle(SolidFill, step % 2 ? LightCyan : LightRed);
        Bar(100 + step * 10, 200, 109 + step * 10, 220);
        Delay(40);
      }
      Show("vol fini");
    } else if (c == 'c') {
      Show("attente clic");
      MouseRegs r{3, 0, 0, 0};
      do {
        r = MouseRegs{3, 0, 0, 0};
        MouseInt(r);
      } while (r.bx == 0 && !KeyPressed());
      Show("clic " + std::to_string(r.cx) + " " + std::to_string(r.dx) + " " + std::to_string(r.bx));
    } else if (c == 'e') {
      RunError(2, "ABSENT.DAT");
    } else if (c == 'g') {
      SetColor(White);
      for (int line = 0; line < 3; ++line) OutTextXY(GetMaxX() - 75, 10 + 10 * line, "credits");
    } else if (c == 'm') {
      MouseRegs r{3, 0, 0, 0};
      MouseInt(r);
      Show("souris " + std::to_string(r.cx) + " " + std::to_string(r.dx) + " " + std::to_string(r.bx));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool child = argc > 1 && std::string(argv[1]) == "enfant";
  return RunProgram(argc, argv, child ? "winchild" : "winprobe", Body);
}

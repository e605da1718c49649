// A program that shows on the text screen what it reads from the keyboard, the mouse and the clock.
//
// Every key it reads is written on a line of its own ("touche 65", "touche 0 72"); a mouse button
// going down gives "bouton B X Y" and going up "relâché". A few keys start small actions:
//   t  the time of day          d  the time that Delay(50000) takes       f  Delay(200), then flush
//   l  a line read with ReadLn  c  one character with Read, the rest of the line skipped
//   k  the next key as the BIOS gives it (scan code and ASCII)
//   y  waits for a key in a loop of KeyPressed and Delay(0), then shows it ("boucle 65")
//   e  "éphémère" written and cleared at once                             w  the screen fixture
//   p  "premier" and then "second ↑↓" written and cleared at once
//   x  this program run again as a child through Exec, then "retour" and its exit code
//   ESC  ends the program with exit code 3.
// With the argument "lent" it starts with a Delay(50000), as a speed test would.
#include <cstdio>
#include <string>

#include "crt.h"
#include "cp437.h"
#include "dos.h"
#include "private/machine_services.h"
#include "mouse.h"
#include "program.h"

namespace {

std::string Num(long long n) { return std::to_string(n); }

void ShowTime() {
  uint16_t h, m, s, c;
  GetTime(h, m, s, c);
  char text[32];
  std::snprintf(text, sizeof text, "heure %02u:%02u:%02u.%02u", h, m, s, c);
  WriteLn(text);
}

long Centis() {
  uint16_t h, m, s, c;
  GetTime(h, m, s, c);
  return ((h * 60L + m) * 60 + s) * 100 + c;
}

// Cursor moves, colours, control characters, wrapping at column 80 and scrolling at row 25.
void ScreenFixture() {
  ClrScr();
  TextColor(Yellow);
  TextBackground(Blue);
  GotoXY(10, 3);
  Write(" Abeille");
  TextColor(20);       // blinking red
  TextBackground(14);  // brown
  Write(" x");
  TextColor(White);
  TextBackground(Black);
  GotoXY(1, 5);
  Write("abc\bX");
  GotoXY(1, 6);
  Write("12\r3");
  GotoXY(5, 7);
  Write("a\nb");
  GotoXY(76, 10);
  Write("ABCDEFGH");
  Write(42, 5);
  GotoXY(1, 12);
  Write("effacé-moi");
  GotoXY(4, 12);
  ClrEol();
  GotoXY(99, 1);       // outside the screen: the cursor stays
  Write("!");
  GotoXY(1, 13);
  Write("ligne 13");
  GotoXY(1, 14);
  Write("ligne 14");
  GotoXY(1, 13);
  DelLine();
  GotoXY(1, 25);
  Write("bas");
  WriteLn();           // on the last row: the screen scrolls up by one
  Write("fin " + Num(WhereX()) + " " + Num(WhereY()));
}

void OnKey(char c) {
  switch (c) {
    case 27: mach::EndProgram(3);
    case 't': ShowTime(); return;
    case 'd': {
      const long start = Centis();
      Delay(50000);
      WriteLn(std::string("écoulé "_cp) + Num(Centis() - start));
      return;
    }
    case 'f':
      Delay(200);
      FlushKeyboard();
      WriteLn("vidé"_cp);
      return;
    case 'l': {
      Write("ligne? ");
      const std::string line = ReadLn();
      WriteLn("[" + line + "]");
      return;
    }
    case 'c': {
      Write("car? ");
      const char first = Read();
      ReadLn();
      WriteLn("[" + std::string(1, first) + "]");
      return;
    }
    case 'k': {
      while (!mach::KeyWaiting()) mach::Poll();
      char text[32];
      std::snprintf(text, sizeof text, "bios %04X", mach::PopKey());
      WriteLn(text);
      return;
    }
    case 'y':
      while (!KeyPressed()) Delay(0);
      WriteLn("boucle " + Num(ReadKey()));
      return;
    case 'e':
      Write("éphémère"_cp);
      ClrScr();
      return;
    case 'p':
      WriteLn("premier");
      Write("second \x18\x19");
      ClrScr();
      return;
    case 'w': ScreenFixture(); return;
    case 'x':
      Exec(ParamStr(0), "enfant");
      WriteLn("retour " + Num(DosExitCode()));
      return;
    default: WriteLn("touche " + Num(static_cast<uint8_t>(c))); return;
  }
}

void Body() {
  if (ParamStr(1) == "lent") Delay(50000);
  MouseRegs r{0, 0, 0, 0};
  MouseInt(r);
  WriteLn("souris " + Num(r.ax == 0xFFFF ? r.bx : 0) + std::string(" prêt"_cp));
  uint16_t buttons = 0;
  for (;;) {
    if (KeyPressed()) {
      const char c = ReadKey();
      if (c == 0) WriteLn("touche 0 " + Num(static_cast<uint8_t>(ReadKey())));
      else OnKey(c);
    }
    r = MouseRegs{3, 0, 0, 0};
    MouseInt(r);
    if (r.bx != buttons) {
      if (r.bx) WriteLn("bouton " + Num(r.bx) + " " + Num(r.cx) + " " + Num(r.dx));
      else WriteLn("relâché"_cp);
      buttons = r.bx;
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "keys_probe", Body); }

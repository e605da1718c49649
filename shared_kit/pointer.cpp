// The pointer: an 8 x 8 image put with XOR over a saved 8 x 8 background, two frames a round.
#include "pointer.h"

#include "crt.h"
#include "flight_legs.h"
#include "graph.h"
#include "hot_zones.h"
#include "key_codes.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "mouse_access.h"
#include "print_screen.h"
#include "sprites.h"
#include "timing.h"

namespace {

// The two images of the bee heading in direction k (0 right, 4 up, 8 left, 12 down).
struct Frames {
  const uint8_t* first;
  const uint8_t* second;
};
Frames Bee(int k) { return {Glyphs[k], Glyphs[k + 16]}; }

// The bee's direction for a move of the mouse more than 8 pixels away from the reference, else -1.
// The squared distance is taken as 16-bit arithmetic holds it: a sum past 32767 counts as 35000.
int MouseHeading(int refX, int refY, int mouseX, int mouseY) {
  const long dx = mouseX - refX, dy = mouseY - refY;
  long d2 = dx * dx + dy * dy;
  if (d2 > 32767) d2 = 35000;
  if (d2 <= 64) return -1;
  const int a = Bearing(refX, refY, mouseX, mouseY);
  return static_cast<int>((Trunc((a + 180 - 11.5) / 22.5) + 1) % 16);
}

bool IsArrow(uint8_t key) { return key == KeyUp || key == KeyLeft || key == KeyRight || key == KeyDown; }

}  // namespace

uint8_t PointAt(int& x, int& y, const PointerStyle& style) {
  const auto [step, xMin, xMax, yMin, yMax, wait, accelerate, image, oriented] = style;
  FlushKeys();
  int px = static_cast<int>(Round(x * XScale)), py = static_cast<int>(Round(y * YScale));
  const int left = static_cast<int>(Round(xMin * XScale)), right = static_cast<int>(Round(xMax * XScale));
  const int top = static_cast<int>(Round(yMin * YScale)), bottom = static_cast<int>(Round(yMax * YScale));

  GetImage(px - 4, py - 4, px + 3, py + 3, SaveUnder);
  int oldX = px, oldY = py;
  int sx = step, sy = step, run = 0;
  Frames frames = oriented ? Bee(0) : Frames{image, image};
  bool firstFrame = true;

  SetMouseWindow(left, top, right, bottom);
  SetMousePosition(px, py);
  MouseFunction(MouseRead);
  int refX = MouseX, refY = MouseY;

  uint8_t key = 0;
  bool extended = false;
  do {
    if (!oriented) frames = {image, image};
    PutImage(px - 4, py - 4, firstFrame ? frames.first : frames.second, XORPut);
    firstFrame = !firstFrame;
    Pause(wait);

    // A button seen at any read of the round counts, however short the click.
    uint16_t buttons = MouseBX;
    if (buttons == 0) {
      MouseFunction(MouseRead);
      buttons = MouseBX;
    }
    px = MouseX;
    py = MouseY;

    const int heading = MouseHeading(refX, refY, MouseX, MouseY);
    if (heading >= 0) {
      refX = MouseX;
      refY = MouseY;
      frames = Bee(heading);
    }

    key = 0;
    extended = false;
    bool moving = false;
    if (KeyPressed() || MouseX != refX || MouseY != refY) {
      if (KeyPressed()) {
        key = static_cast<uint8_t>(ReadKey());
        if (key == 0) {
          extended = true;
          key = static_cast<uint8_t>(ReadKey());
        }
        if (extended && key == KeyUp && py - sy > top) {
          py -= sy;
          frames = Bee(4);
        } else if (extended && key == KeyDown && py + sy < bottom) {
          py += sy;
          frames = Bee(12);
        } else if (extended && key == KeyLeft && px - sx > left) {
          px -= sx;
          frames = Bee(8);
        } else if (extended && key == KeyRight && px + sx < right) {
          px += sx;
          frames = Bee(0);
        }
        SetMousePosition(px, py);
        refX = px;
        refY = py;
      }
      moving = true;
    }

    PutImage(oldX - 4, oldY - 4, SaveUnder, NormalPut);
    GetImage(px - 4, py - 4, px + 3, py + 3, SaveUnder);
    Pause(wait);
    // A button first seen in this wait was read with the place it was pressed at: a tap that moves
    // the pointer and presses at once is taken there, not where the round began.
    if (buttons == 0 && MouseBX != 0) {
      buttons = MouseBX;
      px = MouseX;
      py = MouseY;
    }

    if (!accelerate) moving = false;
    if (moving) {
      // Seven rounds at the step, then one pixel more each round along the axis just moved.
      if (++run >= 7) {
        if (py != oldY) ++sy;
        else if (px != oldX) ++sx;
      }
    } else {
      run = 0;
      sx = sy = step;
    }

    if (key == 'I' || key == 'i') {
      PrintScreen();
      key = 0;
    }

    oldX = px;
    oldY = py;
    if (buttons & 1) {
      key = ZoneKeyAt();
      if (key == 0) key = KeyEnter;
      extended = false;
      WaitButtonsReleased();
    } else if (buttons & 2) {
      key = KeyEsc;
      extended = false;
      WaitButtonsReleased();
    }
  } while (key == 0 || (extended && IsArrow(key)));

  x = static_cast<int>(Round(px / XScale));
  y = static_cast<int>(Round(py / YScale));
  SetMouseWindow(1, 1, GetMaxX() - 1, GetMaxY() - 1);
  return UpCase(key);
}

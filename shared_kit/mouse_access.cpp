// Mouse driver calls.
#include "mouse_access.h"

#include <cstdint>

#include "kit_state.h"
#include "mouse.h"

namespace {
// BX is left alone, so the driver gets whatever the previous call stored in MouseBX.
void CallWith(int function, int cx, int dx) {
  MouseAX = static_cast<uint16_t>(function);
  MouseCX = static_cast<uint16_t>(cx);
  MouseDX = static_cast<uint16_t>(dx);
  CallMouse();
}
}  // namespace

void CallMouse() {
  MouseRegs r{MouseAX, MouseBX, MouseCX, MouseDX};
  MouseInt(r);
  MouseAX = r.ax;
  MouseBX = r.bx;
  MouseCX = r.cx;
  MouseDX = r.dx;
  // This copy follows every function, so after SetMouseWindow the pair holds whatever CX and DX
  // came back with until the next MouseRead.
  MouseX = static_cast<int16_t>(r.cx);
  MouseY = static_cast<int16_t>(r.dx);
}

void MouseFunction(int function) {
  MouseAX = static_cast<uint16_t>(function);
  CallMouse();
}

void SetMousePosition(int x, int y) { CallWith(MouseSetPos, x, y); }

void SetMouseWindow(int xMin, int yMin, int xMax, int yMax) {
  CallWith(MouseRangeX, xMin, xMax);
  CallWith(MouseRangeY, yMin, yMax);
}

void WaitButtonsReleased() {
  // Reading before testing keeps a stale MouseBX from deciding the result.
  do MouseFunction(MouseRead);
  while (MouseBX != 0);
}

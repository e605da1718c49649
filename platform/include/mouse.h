// The mouse driver of the machine, called as through interrupt 33h.
//
// Functions: 0 reset (AX := 0xFFFF and BX := 2 when a driver answers, AX := 0 otherwise), 1 show the
// pointer, 2 hide it, 3 position and buttons (BX buttons, CX x, DX y), 4 set position (CX, DX),
// 7 horizontal range (CX min, DX max), 8 vertical range. Coordinates are graphics pixels, or in text
// mode 640 x 200 virtual pixels (a cell is 8 x 8).
#pragma once
#include <cstdint>

struct MouseRegs {
  uint16_t ax, bx, cx, dx;
};

void MouseInt(MouseRegs& regs);

// The kit's access to the mouse driver, through the registers MouseAX..MouseDX.
#pragma once

// Mouse driver functions used by the kit.
constexpr int MouseShow = 1, MouseHide = 2, MouseRead = 3, MouseSetPos = 4, MouseRangeX = 7,
              MouseRangeY = 8;

// Calls the driver with MouseAX..MouseDX, stores the four registers back and copies CX and DX into
// MouseX and MouseY.
void CallMouse();
// Calls one driver function, the other registers as they are.
void MouseFunction(int function);
// Puts the pointer at x, y (function 4).
void SetMousePosition(int x, int y);
// Limits the pointer to the rectangle (functions 7 and 8).
void SetMouseWindow(int xMin, int yMin, int xMax, int yMax);
// Reads the mouse until no button is down.
void WaitButtonsReleased();

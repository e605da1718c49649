// The stack of screen areas saved under panels, so that a panel can be taken off the screen again.
#pragma once

// Saves the screen rectangle (x1, y1)-(x2, y2) on top of the stack, to be put back at x1, y1. With
// the stack full, the oldest area is dropped to make room.
void SaveBackground(int x1, int y1, int x2, int y2);
// Puts the top area back on the screen and pops it; nothing when the stack is empty.
void RestoreBackground();
// Forgets every saved area (the screen was cleared) and releases their buffers.
void ForgetBackgrounds();

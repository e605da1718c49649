// Waiting for the user, and emptying the keyboard.
#pragma once

// Reads and drops every waiting key.
void FlushKeys();
// Waits for a key or a mouse button: LastKey := the key (0 for an extended key, its scan code left
// waiting), 13 for the left button, 27 for the right one; then waits until the buttons are up. The keys
// typed before are dropped first, unless `keepTyped` (a message already on the screen, which a key
// typed while it is shown answers).
void WaitKeyOrClick(bool keepTyped = false);

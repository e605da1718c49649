// The start of APIVOL, from the speed test to its first graphics screen.
#pragma once

// The speed test, the data directory, the adaptation check and, when the program may run, the
// glyphs, the sprites and graphics. QuitRequested says whether it may.
void StartApivol();

// On a diskette installation, the warning not to write-protect the diskettes, for about 5 seconds
// or until a key; then the screen is cleared and the mouse kept inside it.
void ShowWriteProtectWarning();

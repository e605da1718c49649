// CGA's two-colour mode of 640 x 200 for the screens that need its width (the sentence exercises, the
// curve reading), and the four colours of 320 x 200 again after them.
#pragma once

// On CGA: into the two-colour mode, the display's scales and colour slots set for it. Elsewhere
// nothing.
void EnterTwoColourScreen();
// On CGA: back to the four-colour mode and its scales and colours. Elsewhere nothing.
void LeaveTwoColourScreen();

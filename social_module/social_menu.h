// The module menu "EXPERIENCES SUR LA VIE SOCIALE".
#pragma once

// Runs the menu until the user has confirmed leaving (and, on a one-drive installation, put
// diskette 1 back).
void RunSocialMenu();

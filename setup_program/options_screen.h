// The adaptation text screen with its hidden options.
#pragma once

// Shows the screen until an empty line, asks the hidden questions when an access word opened them,
// then opens graphics and writes par_ab.dat.
void OptionsScreen();

// The standard key-hint lines at the foot of the screen; their bracketed words are clickable.
#pragma once

// "(↑↓ ENTREE)-Choix   (ESC)-Abandon ", then the colour is set to ClrBlack.
void ShowChoiceHint();
// " (touche)-suite    (ESC)-quitter  " (APIVOL).
void ShowContinueHint();

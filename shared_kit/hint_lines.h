// The standard key-hint lines at the foot of the screen; their bracketed words are clickable.
#pragma once

// "(↑↓ ENTREE)-Choix   (ESC)-Abandon ", then the colour is set to ClrBlack.
void ShowChoiceHint();
// " (touche)-suite    (ESC)-quitter  " (APIVOL).
void ShowContinueHint();

// The top row of the key-hint line's box: what stands above the foot of the screen ends above it.
int HintLineTop();

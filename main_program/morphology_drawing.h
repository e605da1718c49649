// One labelled drawing of the morphology module: the organs discovered with the cross, then the
// questioning, and the services they share.
#pragma once
#include <cstdint>
#include <string_view>

#include "pstring.h"

// Draws the drawing (when fresh, on a cleared screen; otherwise the caller drew it) with the key
// line, then, unless viewOnly, loads its organs and runs the discovery and, when the pupil left it
// with S, the questioning. Positions are design coordinates. Leaves ConfirmDeclined at 1 when the
// pupil went on with S (or declined to quit) and at 0 when he confirmed ESC.
void ShowOrganDrawing(int titleX, int titleY, int answerX, int answerY, int startX, std::string_view name,
                      std::string_view title, int drawX, int drawY, bool viewOnly, bool fresh, bool centredTitle);

// One pointing with the cross, until ENTREE, ESC or (while SNoNext is 0) S; the key is left in
// ModuleKey. After ENTREE the name of the organ under the cross, else "en dehors".
PString<30> LocateOrgan();

// The key line at the foot of the screen for DrawingName; sets SNoNext.
void ShowOrganHint();

// Counts one answer and makes its counter blink at design position x, y (the failures one line
// lower).
void CountAnswer(int x, int y, bool success);

// Key-hint lines.
#include "hint_lines.h"

#include <string_view>

#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "text_boxes.h"

namespace {
// Code page 437 characters 24 and 25 are the up and down arrows.
constexpr std::string_view ChoiceHint = "(\x18\x19 ENTREE)-Choix   (ESC)-Abandon ";
constexpr std::string_view ContinueHint = " (touche)-suite    (ESC)-quitter  ";

constexpr int HintY = 330;  // design place of the line
void ShowHint(std::string_view text) { DrawTextBox(5, HintY, text, ClrYellow, ClrBlue, ClrWhite, false, true); }
}  // namespace

// As DrawTextBox places its box: 3 pixels above the text, which stands at (HintY + 3) scaled.
int HintLineTop() { return static_cast<int>(Round((HintY + 3) * YScale)) - 3; }

void ShowChoiceHint() {
  ShowHint(ChoiceHint);
  SetColor(ClrBlack);
}

void ShowContinueHint() { ShowHint(ContinueHint); }

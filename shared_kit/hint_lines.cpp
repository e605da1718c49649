// Key-hint lines.
#include "hint_lines.h"

#include <string_view>

#include "graph.h"
#include "kit_state.h"
#include "text_boxes.h"

namespace {
// Code page 437 characters 24 and 25 are the up and down arrows.
constexpr std::string_view ChoiceHint = "(\x18\x19 ENTREE)-Choix   (ESC)-Abandon ";
constexpr std::string_view ContinueHint = " (touche)-suite    (ESC)-quitter  ";

void ShowHint(std::string_view text) { DrawTextBox(5, 330, text, ClrYellow, ClrBlue, ClrWhite, false, true); }
}  // namespace

void ShowChoiceHint() {
  ShowHint(ChoiceHint);
  SetColor(ClrBlack);
}

void ShowContinueHint() { ShowHint(ContinueHint); }

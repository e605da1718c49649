// Yes/no questions.
#include "confirm.h"

#include <string>
#include <string_view>

#include "kit_state.h"
#include "key_codes.h"
#include "marked_text.h"
#include "menus.h"

namespace {
// The title of the quit question: the marker keeps it from the light red of "QUITTER" lines, and
// makes the panel red.
const std::string QuitTitle = std::string(1, NoRedMarker) + "Pour QUITTER";
}  // namespace

// Blocks in RunPanel until an answer comes, then judges it by LastTypedKey alone. ConfirmDeclined
// is left at 0 for yes and 1 for no, so callers can also read the answer there.
bool AskConfirm(const PanelText& text, int x, int y) {
  const std::string_view title = text.line[0].view();
  // The marker has to be in the title along with the words; a plain "Pour QUITTER" gets the
  // magenta panel.
  const bool quit = title.find(QuitTitle) != std::string_view::npos;
  const uint8_t fill = quit ? ClrRed : ClrMagenta;
  ConfirmDeclined = 0;
  InputText.setLength(0);
  PanelChoice = RunPanel(text, {.centre = true, .x = x, .y = y, .titleClr = ClrWhite, .itemClr = ClrWhite,
                               .fillClr = fill, .selected = PanelChoice, .saveBg = true, .centreLines = true,
                               .interactive = true, .restoreBg = true});
  // UpCase lets a small 'o' count as yes too.
  if (UpCase(LastTypedKey) == 'O') return true;
  ConfirmDeclined = 1;
  return false;
}

PanelText QuitConfirmText() {
  // QuitTitle carries the marker that AskConfirm looks for to choose red.
  return MakePanelText({QuitTitle, "veuillez confirmer", "en pressant sur", "la touche O"});
}

PanelText ContinueConfirmText() {
  return MakePanelText({"Pour avoir la SUITE", "veuillez confirmer", "en pressant sur", "la touche O"});
}

PanelText RetryConfirmText() {
  return MakePanelText({"Pour une nouvelle ", "tentative frappez ", "la touche O  "});
}

// Yes/no questions.
#include "confirm.h"

#include <string>
#include <string_view>

#include "graph.h"
#include "kit_state.h"
#include "key_codes.h"
#include "marked_text.h"
#include "menus.h"

namespace {
// The title of the quit question: the marker keeps it from the light red of "QUITTER" lines, and
// makes the panel red.
const std::string QuitTitle = std::string(1, NoRedMarker) + "Pour QUITTER";

// Whether most of the ring of pixels just round the box is in `colour`: a panel of that fill would
// melt into what it opens on.
bool OpensOn(const PanelBox& b, uint8_t colour) {
  int same = 0, all = 0;
  auto look = [&](int x, int y) {
    if (x < 0 || y < 0 || x > GetMaxX() || y > GetMaxY()) return;
    ++all;
    same += GetPixel(x, y) == colour;
  };
  for (int x = b.left - 1; x <= b.right + 1; ++x) {
    look(x, b.top - 1);
    look(x, b.bottom + 1);
  }
  for (int y = b.top; y <= b.bottom; ++y) {
    look(b.left - 1, y);
    look(b.right + 1, y);
  }
  return 2 * same > all;
}
}  // namespace

bool AskConfirm(const PanelText& text, int x, int y) {
  const std::string_view title = text.line[0].view();
  const bool quit = title.find(QuitTitle) != std::string_view::npos;
  PanelStyle style{.centre = true, .x = x, .y = y, .titleClr = ClrWhite, .itemClr = ClrWhite,
                   .fillClr = quit ? ClrRed : ClrMagenta, .selected = PanelChoice, .saveBg = true,
                   .centreLines = true, .interactive = true, .restoreBg = true};
  // The quit question opening on red (the main menu's box) is blue, so that both read.
  if (quit && GetMaxColor() == 15 && OpensOn(PanelBoxOf(text, style), ClrRed)) style.fillClr = ClrBlue;
  ConfirmDeclined = 0;
  InputText.setLength(0);
  PanelChoice = RunPanel(text, style);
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

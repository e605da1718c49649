// The bench's menu and questions.
#include "box_test_panels.h"

#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"

PanelText BenchMenu;

int BenchMenuX() { return static_cast<int>(Round(GetMaxX() / 2.0)); }

void DrawBenchMenu() {
  RunPanel(BenchMenu, {.x = BenchMenuX(), .y = BenchMenuY, .spacing = 2, .titleClr = ClrWhite, .itemClr = ClrYellow,
                       .fillClr = ClrBlue, .selected = 1, .saveBg = true, .centreLines = true});
}

// The input is emptied first so that an old answer cannot be taken for a new one. With keep, the
// caller has to take the panel off with RestoreBackground, as AskMoveBox does.
int AskNumber(const PanelText& question, int dy, bool keep) {
  InputText.setLength(0);
  RunPanel(question, {.centre = true, .x = BenchMenuX(), .y = BenchMenuY + dy, .titleClr = ClrYellow,
                      .itemClr = ClrYellow, .fillClr = ClrMagenta, .saveBg = true, .centreLines = true,
                      .interactive = true, .restoreBg = !keep, .columnPick = true});
  if (InputText.empty()) return 0;
  const uint8_t c = InputText[1];
  // Any digit passes, so 7 comes back as 7; the actions and rules turn away numbers outside 1 to
  // 4.
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

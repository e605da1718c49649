// The plan round the hive and the verdicts of the sentence exercises.
#include "sentence_plan.h"

#include <algorithm>
#include <string>

#include "background_stack.h"
#include "cp437.h"
#include "crt.h"
#include "flights.h"
#include "graph.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"
#include "text_boxes.h"

namespace {
constexpr int Rings = 12;
constexpr int CgaScaleLabelX = 165, CgaScaleLabelY = 44;  // screen pixels

// The labels as last drawn, kept so that the flower is placed off them.
constexpr int PlanLabelCount = 3;
BoxArea PlanLabels[PlanLabelCount] = {};
int LabelsDrawn = 0;

// A labelled box at a screen position, which DrawTextBox takes in design coordinates.
void LabelAt(int x, int y, std::string_view text, uint8_t textClr, uint8_t fillClr, uint8_t frameClr, bool shadow) {
  const int dx = static_cast<int>(Round(x / XScale)), dy = static_cast<int>(Round(y / YScale));
  DrawTextBox(dx, dy, text, textClr, fillClr, frameClr, shadow, false);
  if (LabelsDrawn < PlanLabelCount) PlanLabels[LabelsDrawn++] = TextBoxArea(dx, dy, text, shadow, false);
}
}  // namespace

bool OnPlanLabel(const BoxArea& area) {
  for (int i = 0; i < LabelsDrawn; ++i)
    if (PlanLabels[i].Meets(area)) return true;
  return false;
}

void DrawPlan() {
  LabelsDrawn = 0;
  for (int i = 1; i <= Rings; ++i) {
    SetColor(i % 5 == 0 ? ClrWhite : ClrYellow);
    Ellipse(HiveX, HiveY, 0, 360, RingPixels * i, static_cast<int>(Round(RingPixels * i * Aspect)));
  }
  const int half = RingPixels * Rings, r = static_cast<int>(Round(half * Aspect));
  Line(HiveX - half, HiveY, HiveX + half, HiveY);
  Line(HiveX, HiveY - r, HiveX, HiveY + r);
  DrawHive(HiveX, HiveY, false);
  LabelAt(HiveX, HiveY - r, "Nord", ClrYellow, ClrBlue, ClrLightCyan, true);
  LabelAt(HiveX + half - 20, HiveY, "Est", ClrYellow, ClrBlue, ClrLightCyan, true);
  // On CGA's 200 rows the heading's third line runs where the label stands on the other displays: the
  // label goes to the left of the plan, under the exercise's title.
  if (GraphDriver == CGA)
    LabelAt(CgaScaleLabelX, CgaScaleLabelY, "Gradué en km"_cp, ClrWhite, ClrMagenta, ClrLightCyan, false);
  else
    LabelAt(HiveX + 73, HiveY - r - 15, "Gradué en km"_cp, ClrWhite, ClrMagenta, ClrLightCyan, false);
}

namespace {
// An invisible panel as wide as the verdict, which keeps what lies under it.
PanelText KeeperText(std::string_view text) { return MakePanelText({"1" + std::string(text.size(), ' ')}); }
PanelStyle KeeperStyle(int x, int y) {
  return {.x = x - 5, .y = y - 10, .titleClr = ClrBlack, .itemClr = ClrBlack, .fillClr = ClrBlack, .saveBg = true};
}
}  // namespace

BoxArea FlashArea(std::string_view text, int x, int y) {
  const PanelBox keeper = PanelBoxOf(KeeperText(text), KeeperStyle(x, y));
  const BoxArea box = TextBoxArea(x, y, text, false, false);
  return {std::min(keeper.left, box.x1), std::min(keeper.top, box.y1), std::max(keeper.right, box.x2),
          std::max(keeper.bottom, box.y2)};
}

void FlashMessage(std::string_view text, bool waitKey, int x, int y) {
  // What was typed before the message is shown does not answer it; what is typed while it blinks does.
  if (waitKey) FlushKeys();
  RunPanel(KeeperText(text), KeeperStyle(x, y));
  for (int times = 1; times <= 4; ++times) {
    DrawTextBox(x, y, text, ClrYellow, ClrRed, ClrWhite, false, false);
    Delay(450);
    if (times == 4 && waitKey) WaitKeyOrClick(true);
    DrawTextBox(x, y, text, ClrBlack, ClrBlack, ClrBlack, false, false);
    Delay(20);
  }
  RestoreBackground();
}

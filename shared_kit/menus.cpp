// The panel routine, first version: sizes, saves, draws and restores panels and takes the replies of
// title-only and question panels; a menu takes one key or click and keeps its selection (moving the
// selection with the arrows and the mouse comes with the menu engine).
#include "menus.h"

#include <algorithm>

#include "background_stack.h"
#include "crt.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "mouse_access.h"
#include "text_entry.h"

uint8_t PanelChoice = 0;

namespace {
// One key (an extended key gives its scan code) or one click of a menu: LastKey 13 for the left
// button, 27 for the right one.
void WaitMenuKey() {
  MouseFunction(MouseShow);
  while (true) {
    if (KeyPressed()) {
      LastKey = static_cast<uint8_t>(ReadKey());
      if (LastKey == 0) LastKey = static_cast<uint8_t>(ReadKey());
      break;
    }
    MouseFunction(MouseRead);
    if (MouseBX != 0) {
      LastKey = (MouseBX & 1) ? 13 : 27;
      WaitButtonsReleased();
      break;
    }
  }
  MouseFunction(MouseHide);
}
}  // namespace

uint8_t RunPanel(bool centre, bool draw, int x, int y, uint8_t spacing, const PanelText& text,
                 uint8_t titleClr, uint8_t itemClr, uint8_t fillClr, uint8_t selected, bool saveBg,
                 bool centreLines, bool interactive, bool restoreBg, bool columnPick) {
  const PanelText t = text;
  PanelFill = fillClr;
  PanelInk = itemClr;
  if (GraphDriver == 1) spacing = 1;

  int n = 0, longest = 0, widest = 0;
  for (const auto& line : t.line) {
    if (line.empty()) continue;
    ++n;
    longest = std::max<int>(longest, static_cast<int>(line.size()));
    widest = std::max<int>(widest, TextWidth(line.view()));
  }

  int px = static_cast<int>(Trunc(x * XScale)) + 8;
  const int py = static_cast<int>(Trunc(y * YScale)) + 8;
  if (centre && !centreLines) px = static_cast<int>(Round((GetMaxX() - widest) / 2.0));
  if (GraphDriver == 1 && n == 1 && KeepSingleSpacing == 0) spacing = 2;
  if (t.line[0].size() >= 1 && t.line[0][1] == '1') spacing = 1;
  const int pitch = 9 * spacing;

  const int left = px - 7, top = py - 6, right = px + 8 * longest + 7, bottom = py + pitch * n + 6;
  if (saveBg) SaveBackground(left, top, right, bottom);
  if (draw) {
    SetFillStyle(SolidFill, fillClr);
    Bar(left, top, right, bottom);
    SetColor(ClrWhite);
    Rectangle(px - 4, py - 3, px + 8 * longest + 4, py + pitch * n + 3);
    auto centredX = [&](const PString<30>& line) {
      return px - 1 + 8 * static_cast<int>(Round((longest - static_cast<int>(line.size())) / 2.0));
    };
    SetColor(titleClr);
    DrawMarkedText(centredX(t.line[0]), py, t.line[0].view());
    SetColor(itemClr);
    for (int j = 1; j < n; ++j)
      DrawMarkedText(centre && centreLines ? centredX(t.line[j]) : px, py + pitch * j, t.line[j].view());
  }

  uint8_t result = 0;
  if (interactive) {
    InputText.setLength(0);
    if (n == 1) {
      ReadText(px + 8, py + 11, InputText, false, false, columnPick, InputMaxLen);
      LastKey = 27;
      result = selected;
    } else if (centreLines) {
      ReadText(px + 8 * (longest - 1), py + 8 * (n - 1) + 2, InputText, true, true, columnPick, 1);
      result = selected;
    } else {
      WaitMenuKey();
      result = selected;
    }
  }

  if (saveBg && restoreBg) RestoreBackground();
  SetFillStyle(EmptyFill, ClrBlack);
  return result;
}

// The panel routine: sizes, saves, draws and restores panels, and takes their replies: a line of text
// for a title-only panel, one key or click for a question panel, a choice of item for a menu (arrow
// keys, the mouse, ScriptKeys, the '$' key that counts the bees as trained).
#include "menus.h"

#include <algorithm>

#include "background_stack.h"
#include "crt.h"
#include "graph.h"
#include "hot_zones.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "mouse_access.h"
#include "text_entry.h"

uint8_t PanelChoice = 0;

namespace {

// Where a panel stands on the screen: the top left text position x, y, the row pitch, the line count
// and the longest line in characters.
struct PanelLayout {
  int x, y, pitch, lines, longest;
};

PanelLayout Layout(bool centre, int designX, int designY, uint8_t spacing, const PanelText& t,
                   bool centreLines) {
  if (GraphDriver == CGA) spacing = 1;
  int n = 0, longest = 0, widest = 0;
  for (const auto& line : t.line) {
    if (line.empty()) continue;
    ++n;
    longest = std::max<int>(longest, static_cast<int>(line.size()));
    widest = std::max<int>(widest, TextWidth(line.view()));
  }
  PanelLayout p{static_cast<int>(Trunc(designX * XScale)) + 8, static_cast<int>(Trunc(designY * YScale)) + 8,
                0, n, longest};
  if (centre && !centreLines) p.x = static_cast<int>(Round((GetMaxX() - widest) / 2.0));
  if (GraphDriver == CGA && n == 1 && KeepSingleSpacing == 0) spacing = 2;
  if (!t.line[0].empty() && t.line[0][1] == '1') spacing = 1;
  p.pitch = 9 * spacing;
  return p;
}

// Line c of the panel; a selection past the 18 lines is an empty line.
const PString<30>& LineAt(const PanelText& t, int c) {
  static const PString<30> none;
  return c >= 0 && c < PanelLines ? t.line[c] : none;
}

// Item c on a bar over its own length: plain (ink on fill) or chosen (fill on ink).
void DrawItem(const PanelLayout& p, const PanelText& t, int c, uint8_t bar, uint8_t ink, bool chosen) {
  const PString<30>& line = LineAt(t, c);
  const int yp = p.y + p.pitch * c;
  SetFillStyle(SolidFill, bar);
  Bar(p.x - 1, yp - 1, p.x + 8 * static_cast<int>(line.size()), yp + 7);
  SetColor(ink);
  DrawMarkedText(p.x, yp, line.view(), chosen);
}

void Highlight(const PanelLayout& p, const PanelText& t, int previous, int current, uint8_t itemClr,
               uint8_t fillClr) {
  DrawItem(p, t, previous, fillClr, itemClr, false);
  DrawItem(p, t, current, itemClr, fillClr, true);
}

// One key of a menu: from ScriptKeys in ScriptMode (extended unless 13), else from the keyboard, or
// a mouse button (clicked; the buttons in MouseBX).
uint8_t NextMenuKey(bool& extended, bool& clicked) {
  extended = false;
  clicked = false;
  if (ScriptMode) {
    const uint8_t key = ScriptKeys[ScriptIndex];
    extended = key != KeyEnter;
    ++ScriptIndex;
    Delay(300);
    return key;
  }
  MouseFunction(MouseShow);
  do MouseFunction(MouseRead);
  while (MouseBX == 0 && !KeyPressed());
  MouseFunction(MouseHide);
  clicked = MouseBX != 0;
  if (clicked) return 0;
  uint8_t key = static_cast<uint8_t>(ReadKey());
  if (key == 0) {
    extended = true;
    key = static_cast<uint8_t>(ReadKey());
  }
  return key;
}

// The answer of a click in a menu: right button ESC; left (or both) inside the item area ENTREE on the
// item under the mouse, which becomes current; elsewhere the key of a hint line's word, if any.
uint8_t ClickInMenu(const PanelLayout& p, const PanelText& t, int& current, uint8_t itemClr, uint8_t fillClr) {
  uint8_t key;
  const int n = p.lines;
  const bool inside = p.x - 7 < MouseX && MouseX < p.x + 8 * p.longest + 7 && p.y + p.pitch - 2 < MouseY &&
                      MouseY < p.y + p.pitch * n + 6;
  if (MouseBX == 2) {
    key = KeyEsc;
  } else if (inside) {
    key = KeyEnter;
    // The band under the last item still belongs to it.
    const int c = std::min((MouseY - p.y - 3 + p.pitch / 2) / p.pitch, n - 1);
    Highlight(p, t, current, c, itemClr, fillClr);
    current = c;
  } else {
    key = ZoneKeyAt();
  }
  WaitButtonsReleased();
  return key;
}

bool EndsMenu(uint8_t key, bool extended) {
  if (extended) return false;
  return key == KeyEnter || key == KeyEsc || key == 'C' || key == 'c' || key == 'Q' || key == 'q';
}

// The bees count as trained from now on.
void MarkTrained() {
  Sound(500);
  Delay(200);
  Sound(1000);
  Delay(200);
  NoSound();
  ConfigRecord[CfgAlwaysTrained] = 'O';
}

uint8_t RunMenu(const PanelLayout& p, const PanelText& t, uint8_t itemClr, uint8_t fillClr, uint8_t selected) {
  const int n = p.lines;
  int current = selected, previous = selected;
  while (true) {
    Highlight(p, t, previous, current, itemClr, fillClr);
    bool extended = false, clicked = false;
    LastKey = NextMenuKey(extended, clicked);
    if (clicked) LastKey = ClickInMenu(p, t, current, itemClr, fillClr);
    previous = current;
    if (extended && LastKey == KeyUp) current = current - 1 < 1 ? n - 1 : current - 1;
    if (extended && LastKey == KeyDown) current = current + 1 > n - 1 ? 1 : current + 1;
    if (LastKey == '$' || LastKey == 156) MarkTrained();
    if (EndsMenu(LastKey, extended)) return static_cast<uint8_t>(current);
  }
}

}  // namespace

PanelBox PanelBoxOf(const PanelText& text, const PanelStyle& style) {
  const PanelLayout p = Layout(style.centre, style.x, style.y, style.spacing, text, style.centreLines);
  return {p.x - 7, p.y - 6, p.x + 8 * p.longest + 7, p.y + p.pitch * p.lines + 6};
}

uint8_t RunPanel(const PanelText& text, const PanelStyle& style) {
  const auto [centre, draw, x, y, spacing, titleClr, itemClr, fillClr, selected, saveBg, centreLines,
              interactive, restoreBg, columnPick] = style;
  const PanelText t = text;
  PanelFill = fillClr;
  PanelInk = itemClr;
  const PanelLayout p = Layout(centre, x, y, spacing, t, centreLines);
  const int n = p.lines, longest = p.longest;

  const auto [left, top, right, bottom] = PanelBoxOf(t, style);
  if (saveBg) SaveBackground(left, top, right, bottom);
  if (draw) {
    SetFillStyle(SolidFill, fillClr);
    Bar(left, top, right, bottom);
    SetColor(ClrWhite);
    Rectangle(p.x - 4, p.y - 3, p.x + 8 * longest + 4, p.y + p.pitch * n + 3);
    auto centredX = [&](const PString<30>& line) {
      return p.x - 1 + 8 * static_cast<int>(Round((longest - static_cast<int>(line.size())) / 2.0));
    };
    SetColor(titleClr);
    DrawMarkedText(centredX(t.line[0]), p.y, t.line[0].view());
    SetColor(itemClr);
    for (int j = 1; j < n; ++j)
      DrawMarkedText(centre && centreLines ? centredX(t.line[j]) : p.x, p.y + p.pitch * j, t.line[j].view());
  }

  uint8_t result = 0;
  if (interactive) {
    InputText.setLength(0);
    result = selected;
    if (n == 1) {
      ReadText(p.x + 8, p.y + 11, InputText, {.columnPick = columnPick, .maxLen = InputMaxLen});
      LastKey = KeyEsc;
    } else if (centreLines) {
      ReadText(p.x + 8 * (longest - 1), p.y + 8 * (n - 1) + 2, InputText, {.single = true, .mouse = true,
          .columnPick = columnPick, .maxLen = 1});
    } else {
      result = RunMenu(p, t, itemClr, fillClr, selected);
    }
  }

  if (saveBg && restoreBg) RestoreBackground();
  SetFillStyle(EmptyFill, ClrBlack);
  return result;
}

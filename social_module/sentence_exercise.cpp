// "Indiquer une position" and "Conclure": the pupil builds a sentence from the fragments of a menu,
// typing a number after the fragments that call for one, and asks for its correction. Two wrong
// sentences start a demonstration that builds a right one by itself.
#include "sentence_exercise.h"

#include <cmath>
#include <limits>
#include <string>

#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "crt.h"
#include "curve_arithmetic.h"
#include "dance_model.h"
#include "display_setup.h"
#include "dos.h"
#include "graph.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menus.h"
#include "panel_text.h"
#include "sentence_check.h"
#include "sentence_plan.h"
#include "sprites.h"
#include "terrain.h"
#include "text_boxes.h"
#include "text_entry.h"
#include "two_colour_screen.h"

namespace {

constexpr int NumberChars = 5;
constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();

constexpr int HeadingLines = 3;
constexpr std::string_view PositionHeading[HeadingLines] = {
    "Voici un plan au centre duquel se trouve la ruche.", "Axe des abscisses: EST-OUEST. Axe des ordonnées: NORD-SUD."_cp,
    "Indiquez la position de la fleur avec les mots de la liste."};
constexpr std::string_view ConclusionHeading[HeadingLines] = {
    "Faites une phrase correcte avec ces morceaux de phrase,", "qui mette en parallèle l'orientation de la"_cp,
    "danse et la position de la source alimentaire."};
constexpr std::string_view KeyLine = "(   ENTREE)-Choix  (C)-Correction  (ESC)-Abandon ";
// The longest verdict: the one that follows a demonstration.
constexpr std::string_view GoOnMessage = "Une touche pour poursuivre";

// Where things stand on the screen: CGA has a two-colour layout of its own.
struct SentenceLayout {
  int menuX, menuY;
  int headingX, headingY, headingShift;  // shift: the second and third heading lines on CGA
  int titleX, titleY;
  bool titleCentred;
  int keyLineX, keyLineY;
  int verdictX, verdictY;
  int arrow1, arrow2, flower;            // glyphs
  int requestX, requestY;                // the request for an angle and a distance (position only)
};

// One activation of the exercise.
struct Sentence {
  const SentenceMode* mode;
  SentenceLayout at;
  PanelText items, saved;
  uint8_t chosen[MaxFragments] = {};
  int count = 0;
  int16_t wordX[MaxFragments + 1] = {}, wordY[MaxFragments + 1] = {};
  double typed[MaxFragments + 1] = {};
  FlowerPlace place = {};
  int flowerX = 0, flowerY = 0;
  std::string demoValues[4];
  uint8_t failures = 0;
  int scriptNumber = 1;
  bool angleRequired = false;
  bool done = false;
  uint8_t selection = 1;
};

bool IsPosition(const Sentence& s) { return s.mode == &PositionMode; }
bool Numeric(const Sentence& s, int item) { return item >= 1 && item <= s.mode->fragmentCount && s.mode->fragments[item - 1].numeric; }
bool Used(const Sentence& s, int item) { return s.items.line[item].size() >= 2 && s.items.line[item][2] == '-'; }

void DrawMenu(Sentence& s, bool interactive) {
  const uint8_t chosen = RunPanel(s.items, {.x = s.at.menuX, .y = s.at.menuY, .titleClr = ClrWhite, .itemClr = ClrYellow,
                                            .fillClr = ClrBlue, .selected = s.selection, .interactive = interactive});
  if (interactive) s.selection = chosen;
}

void SentenceFrame(const Sentence& s) {
  SetColor(ClrYellow);
  Rectangle(1, s.wordY[0] - 2, GetMaxX() - 5, s.wordY[0] + 23);
}

void RestoreFragments(Sentence& s) {
  for (int i = 0; i < PanelLines; ++i)
    if (s.items.line[i].size() >= 2 && s.items.line[i][2] == '-') s.items.line[i] = s.saved.line[i];
}

void ResetSentence(Sentence& s) {
  s.failures = 0;
  RestoreFragments(s);
  s.selection = 1;
  s.count = 0;
  for (double& t : s.typed) t = NoNumber;
  DrawMenu(s, false);
  SetFillStyle(EmptyFill, ClrBlack);
  Bar(1, s.wordY[0] - 2, GetMaxX() - 5, s.wordY[0] + 23);
  SentenceFrame(s);
}

void Flash(const Sentence& s, std::string_view text, bool waitKey = false) {
  FlashMessage(text, waitKey, s.at.verdictX, s.at.verdictY);
}

// The number after a numeric fragment: typed by the pupil, or the demonstration's value.
void TakeNumber(Sentence& s, int item) {
  const int x = s.wordX[s.count], y = s.wordY[s.count];
  std::string text;
  if (ScriptMode) {
    const int slot = item == 2 ? 0 : item == 3 ? 1 : item == 4 ? 2 : 3;
    text = s.demoValues[slot];
    DrawTextBox(static_cast<int>(Round(x / XScale)), static_cast<int>(Round(y / YScale)), text, ClrYellow, ClrBlue,
                ClrWhite, false, false);
  } else {
    PString<255> typed;
    // The cursor blinks in the colours of the sentence box, not of the menu.
    PanelFill = ClrBlack;
    PanelInk = ClrWhite;
    SetColor(ClrWhite);
    ReadText(x, y, typed, {.maxLen = NumberChars, .numeric = true});
    text = typed.str();
  }
  double value = 0;
  if (TextToReal(text, value)) {
    if (item == 4 && value < 0) value += 360;
    s.typed[item] = value;
    text += ' ';
  } else {
    SetFillStyle(EmptyFill, ClrBlack);
    Bar(x, y, x + 40, y + 8);
    s.typed[item] = NoNumber;
    text = " ";
  }
  s.wordX[s.count] = static_cast<int16_t>(x + 8 * static_cast<int>(text.size()));
}

// ENTREE on a fragment: written at the end of the sentence (on the next line when it does not fit),
// shown as used in the menu. Refused when used already or when the sentence box is full.
void ChooseFragment(Sentence& s, int item) {
  const PString<30>& text = s.items.line[item];
  const int width = 8 * static_cast<int>(text.size());
  const bool lastLine = s.wordY[s.count] == s.wordY[0] + 16;
  if (Used(s, item) || (lastLine && s.wordX[s.count] + width > GetMaxX() - 20)) return;
  s.saved.line[item] = text;
  if (s.wordX[s.count] + width > GetMaxX() - 20) {
    s.wordX[s.count] = 20;
    s.wordY[s.count] = static_cast<int16_t>(s.wordY[s.count] + 8);
  }
  SetColor(ClrWhite);
  DrawMarkedText(s.wordX[s.count], s.wordY[s.count], text.view());
  s.items.line[item] = std::string(text.size(), '-');
  s.chosen[s.count] = static_cast<uint8_t>(item);
  ++s.count;
  s.wordX[s.count] = static_cast<int16_t>(s.wordX[s.count - 1] + width);
  s.wordY[s.count] = s.wordY[s.count - 1];
  if (IsPosition(s) && Numeric(s, item)) TakeNumber(s, item);
}

// MODIFIER: the last fragment (and its number) leaves the sentence and comes back in the menu.
void RemoveLastFragment(Sentence& s) {
  const int item = s.chosen[s.count - 1];
  s.items.line[item] = s.saved.line[item];
  --s.count;
  const PString<30>& text = s.items.line[item];
  SetColor(ClrBlack);
  DrawMarkedText(s.wordX[s.count], s.wordY[s.count], text.view());
  SetFillStyle(SolidFill, ClrBlack);
  Bar(s.wordX[s.count], s.wordY[s.count], s.wordX[s.count] + 8 * static_cast<int>(text.size()) + 40,
      s.wordY[s.count] + 8);
  s.typed[item] = NoNumber;
  s.selection = static_cast<uint8_t>(ModifyItem(*s.mode));
  SentenceFrame(s);
}

// The request for an angle and a distance, left on the screen after a right position by coordinates.
PanelText AngleRequest() { return MakePanelText({"Utilisez", "un angle", "et une distance", "pour localiser", "la fleur."}); }
PanelStyle AngleRequestStyle(const Sentence& s) {
  return {.centre = true, .x = s.at.requestX, .y = s.at.requestY, .titleClr = ClrYellow, .itemClr = ClrYellow,
          .fillClr = ClrRed, .centreLines = true};
}

// The correction (key C). Returns the key the choice goes on with: ESC after a final right sentence.
uint8_t Correct(Sentence& s) {
  const std::string letters = SentenceLetters(*s.mode, s.chosen, s.count);
  const SentenceVerdict v = JudgeSentence(*s.mode, letters, s.typed, s.place, s.angleRequired);
  if (IsPosition(s)) s.scriptNumber = v.scriptNumber;
  if (v.counts) ++s.failures;
  switch (v.kind) {
    case SentenceVerdict::Right:
      Flash(s, "C'est bon");
      if (v.final) {
        s.done = IsPosition(s);
        return KeyEsc;
      }
      // A right position by coordinates: now with an angle and a distance.
      s.angleRequired = true;
      RunPanel(AngleRequest(), AngleRequestStyle(s));
      ResetSentence(s);
      return KeyEnter;
    case SentenceVerdict::ReviseAngle: Flash(s, "Revoyez l'angle"); return KeyEnter;
    case SentenceVerdict::WrongValue:
      Flash(s, "Erreur d" + std::string(ExpectedName(v.wrong)));
      return KeyEnter;
    default: Flash(s, "Phrase incorrecte"); return KeyEnter;
  }
}

// Where a heading line stands on the screen.
BoxArea HeadingArea(const Sentence& s, int i, std::string_view line) {
  const int x = s.at.headingX + (i > 0 ? s.at.headingShift : 0), y = s.at.headingY + 8 * i;
  return {x, y, x + TextWidth(ShownText(line)) - 1, y + 7};
}

// True when the area touches a text of the screen: the plan's labels, and what the exercise writes
// beside the plan (the heading lines, the title, the key line, the verdicts, the request for an angle).
bool OnScreenText(const Sentence& s, const BoxArea& area) {
  const PanelBox request = PanelBoxOf(AngleRequest(), AngleRequestStyle(s));
  for (int i = 0; i < HeadingLines; ++i)
    if (HeadingArea(s, i, PositionHeading[i]).Meets(area)) return true;
  const BoxArea texts[] = {
      TextBoxArea(s.at.titleX, s.at.titleY, s.mode->title, true, s.at.titleCentred),
      TextBoxArea(s.at.keyLineX, s.at.keyLineY, KeyLine, true, false),
      FlashArea(GoOnMessage, s.at.verdictX, s.at.verdictY),
      {request.left, request.top, request.right, request.bottom},
  };
  for (const BoxArea& t : texts)
    if (t.Meets(area)) return true;
  return OnPlanLabel(area);
}

// The flower of "Indiquer une position", between 50 and 150 pixels from the hive and off every text of
// the screen, and its place as the pupil is to state it.
void PlaceFlower(Sentence& s) {
  DanceState.TerrainRadius = static_cast<int16_t>(ScaleX(172));
  const int range = DanceState.TerrainRadius - 15;
  int angle = 0, distance = 0, dx = 0, dy = 0;
  do {
    dx = Random(static_cast<uint16_t>(range));
    if (Random(2) == 0) dx = -dx;
    dy = Random(static_cast<uint16_t>(range));
    if (Random(2) == 0) dy = -dy;
    s.flowerX = HiveX + dx;
    s.flowerY = HiveY + dy;
    LocateFromHive(s.flowerX, s.flowerY, angle, distance);
  } while (!(50 < distance && distance < 150) ||
           OnScreenText(s, {s.flowerX - 4, s.flowerY - 4, s.flowerX + 4, s.flowerY + 4}));
  s.place = PlaceOfFlower(dx, dy, angle, distance);
  PutImage(s.flowerX - 4, s.flowerY - 4, Glyphs[s.at.flower], OrPut);
  s.demoValues[0] = FormatDecimal(static_cast<int>(s.place.value[Abscissa]));
  s.demoValues[1] = FormatDecimal(static_cast<int>(s.place.value[Ordinate]));
  s.demoValues[2] = std::to_string(angle).substr(0, 5);
  s.demoValues[3] = FormatDecimal(static_cast<int>(Round(distance * 10.0 / RingPixels)));
}

// On CGA's 640 x 200 screen the position menu, two lines longer than the conclusion's, stands at the
// very top (its margin above runs off the screen) so that its ground, drawn again at every choice,
// ends above the sentence box instead of wiping the box's top line and the top row of its first line. The conclusion's menu is wider: its heading
// lines step aside from it on their second and third lines, and so do its title and verdicts, which
// the menu would otherwise cover. The key line stands a few rows higher, so that the sentence box no
// longer cuts off its bottom, and the verdicts above it, clear of it. On the other displays the request
// for an angle, which stays while the pupil builds the next sentence, stands right of the menu and above
// the verdicts, so that no verdict blinks over it.
SentenceLayout LayoutFor(bool cga, bool position) {
  const int sentenceY = ScaleY(310);
  if (cga && position) return {10, -6, 165, 0, 0, 165, 50, false, 228, 281, 160, 246, 41, 42, 43, 168, sentenceY - 80};
  if (cga) return {10, 9, 165, 0, 65, 230, 50, false, 228, 281, 230, 246, 41, 42, 43, 0, 0};
  return {10, ScaleX(48), 1, 24, 0, 1, 2, true, 5, 290, 100, sentenceY - 35, 36, 38, 32, 165, sentenceY - 115};
}

void DrawHeading(const Sentence& s, const std::string_view (&lines)[HeadingLines]) {
  SetColor(ClrWhite);
  for (int i = 0; i < HeadingLines; ++i) {
    const BoxArea at = HeadingArea(s, i, lines[i]);
    DrawMarkedText(at.x1, at.y1, lines[i]);
  }
}

void DrawScreen(Sentence& s) {
  const auto title = [&] {
    DrawTextBox(s.at.titleX, s.at.titleY, s.mode->title, ClrYellow, ClrMagenta, ClrLightCyan, true, s.at.titleCentred);
  };
  if (IsPosition(s)) {
    title();
    DrawHeading(s, PositionHeading);
    DrawPlan();
    PlaceFlower(s);
  } else {
    DrawHeading(s, ConclusionHeading);
    title();
  }
  DrawTextBox(s.at.keyLineX, s.at.keyLineY, KeyLine, ClrYellow, ClrBlue, ClrWhite, true, false);
  PutImage(ScaleX(s.at.keyLineX + 14), ScaleY(s.at.keyLineY + 3), Glyphs[s.at.arrow1], OrPut);
  PutImage(ScaleX(s.at.keyLineX + 22), ScaleY(s.at.keyLineY + 3), Glyphs[s.at.arrow2], OrPut);
}

void BlinkFlower(const Sentence& s) {
  for (int i = 0; i < 5; ++i) {
    Delay(250);
    PutImage(s.flowerX - 4, s.flowerY - 4, Glyphs[s.at.flower], XORPut);
    Delay(250);
    PutImage(s.flowerX - 4, s.flowerY - 4, Glyphs[s.at.flower], OrPut);
  }
}

bool ScriptUsedUp() { return ScriptIndex > ScriptKeys.size(); }

// The pupil's choices (or the demonstration's) until the pupil leaves or the demonstration is over.
// True when the pupil has left.
bool ChoiceLoop(Sentence& s) {
  const int modify = ModifyItem(*s.mode), quit = QuitItem(*s.mode);
  while (true) {
    DrawMenu(s, true);
    uint8_t key = UpCase(LastKey);
    const int item = s.selection;
    if (key == KeyEnter && item >= 1 && item <= s.mode->fragmentCount) ChooseFragment(s, item);
    if (key == KeyEnter && item == modify && s.count > 0) RemoveLastFragment(s);
    if (key == 'C') key = Correct(s);
    if (s.failures >= 2) {
      ScriptMode = true;
      if (!IsPosition(s)) s.scriptNumber = 1;
      else if (s.angleRequired) s.scriptNumber = 2;
      BuildDemoKeys(s.mode->demoScripts[s.scriptNumber - 1], ScriptKeys);
      ResetSentence(s);
    }
    if ((key == KeyEsc || (key == KeyEnter && item == quit)) && AskConfirm(QuitConfirmText(), 100, 100)) return true;
    if (ScriptMode && ScriptUsedUp()) return false;
  }
}

}  // namespace

void SentenceExercise(std::string_view modeName) {
  Sentence s;
  s.mode = &ModeNamed(modeName);
  const bool cga = GraphDriver == CGA;
  s.items = MakePanelText({"CHOISISSEZ"});
  for (int i = 1; i <= s.mode->fragmentCount; ++i) s.items.line[i] = s.mode->fragments[i - 1].text;
  s.items.line[ModifyItem(*s.mode)] = "MODIFIER";
  s.items.line[QuitItem(*s.mode)] = "QUITTER";
  s.saved = s.items;

  ClearDevice();
  ForgetBackgrounds();
  EnterTwoColourScreen();
  // In the mode the sentence is written in, so that on CGA its first line starts at x 20 as the
  // lines it wraps onto do.
  s.wordX[0] = static_cast<int16_t>(ScaleX(20));
  s.wordY[0] = static_cast<int16_t>(ScaleY(310));
  s.at = LayoutFor(cga, IsPosition(s));
  DrawScreen(s);
  ResetSentence(s);
  ScriptKeys = "sss";

  bool left = false;
  do {
    if (IsPosition(s)) BlinkFlower(s);
    ScriptIndex = 0;
    left = ChoiceLoop(s);
    const bool demonstrated = ScriptMode && ScriptUsedUp();
    ScriptMode = false;
    if (demonstrated) Flash(s, GoOnMessage, true);
    if (ScriptIndex != 0) ResetSentence(s);
    else RestoreFragments(s);
    if (!demonstrated) break;
  } while (!left && !s.done);

  LeaveTwoColourScreen();
}

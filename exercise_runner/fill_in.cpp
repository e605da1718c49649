// The fill-in run: the text centred with its holes as rows of dashes, the pupil's typing, and the
// correction that blinks the model answers and accepts answers regardless of case and accents.
#include "fill_in.h"

#include <string>

#include "cp437.h"
#include "crt.h"
#include "exercise_file.h"
#include "screen_services.h"
#include "success.h"

// Runs one fill-in exercise: the text is laid out and drawn, its visible holes are typed into, and
// the answers are then corrected if asked for. ShowText fills Layout and, through RecordHoles, the
// table of holes in F; typing and correction work only from that table. FillInKey carries the
// decision taken after Escape, 'C' or 'Q', from the prompt to RunFillIn. F must be cleared before
// the text is shown, because holes are added to it one by one.
uint8_t FillInKey = 0;

namespace {

constexpr std::string_view EntryPrompt =
    "Entrez le texte (ESC)-suite  [Trous à la taille du plus grand mot possible]"_cp;
constexpr std::string_view CorrectionPrompt = " (C)orrection   (Q)uitter  ";
constexpr int LastBodyRow = 24;

// The holes on the screen, 1 .. n, in the order of the text.
struct FillInRun {
  // All alternatives as written, parted by '*'. Index 0 of these arrays is unused.
  RunnerText HoleAnswers[MaxHoles + 1];
  int HoleWidth[MaxHoles + 1];
  int HoleColumn[MaxHoles + 1];
  int HoleRow[MaxHoles + 1];
  // Never longer than HoleWidth of the same hole, as TypeKey refuses more characters.
  RunnerText HoleTyped[MaxHoles + 1];
  int n;
  int current;
};
FillInRun F;
FillInLayout Layout;

// The holes of a line just written at (column, row). A hole is kept only when all its dashes are on
// the screen, so that every hole counted can be typed into.
void RecordHoles(const FillInLine& line, int column, int row) {
  const int size = static_cast<int>(line.text.size());
  for (int i = 1; i <= size; ++i) {
    if (line.holeAt[i] == 0) continue;
    const FillInHole& hole = Layout.holes[line.holeAt[i] - 1];
    // A line at column 10 with a hole at its 5th character and width 6 puts the dashes in columns
    // 14 to 19. The test against size drops a hole whose dashes were cut off with the end of the
    // line.
    const int first = column + i - 1;
    if (row > LastBodyRow || first + hole.width - 1 > 80 || i + hole.width - 1 > size || F.n >= MaxHoles)
      continue;
    ++F.n;
    F.HoleAnswers[F.n] = hole.answers;
    F.HoleWidth[F.n] = hole.width;
    F.HoleColumn[F.n] = first;
    F.HoleRow[F.n] = row;
  }
}

void WriteCentred(const FillInLine& line, int row) {
  // 60 characters start at column 10; a line of 79 or more would give 0 or less and starts at
  // column 1.
  int column = (80 - static_cast<int>(line.text.size())) / 2;
  if (column < 1) column = 1;
  if (row > LastBodyRow) return;  // a body longer than the screen: the rest is not shown
  PutText(column, row, line.text.view());
  RecordHoles(line, column, row);
}

void ShowText() {
  const RunnerColourSet& c = RunnerColours;
  SetColours(c.NormalText, c.NormalBack);
  ClrScr();
  LayoutFillIn(ExerciseText, TextLength, ReadPos, Layout);
  // lineCount also counts lines that were not stored, so it is limited before it indexes
  // Layout.lines.
  const int kept = Layout.lineCount < MaxLayoutLines ? Layout.lineCount : MaxLayoutLines;
  int row = 1;
  for (int l = 0; l < kept; ++l) {
    const FillInLine& line = Layout.lines[l];
    // Without a CR LF the whole text is one title line, and it is then drawn in the body's
    // colours.
    if (line.title && Layout.titleEnded) {
      SetColours(c.HighText, c.QuestionBack);
      WriteCentred(line, row);
      SetColours(Hercules ? c.NormalText : c.HighText, c.NormalBack);
      row += 2;  // the title is followed by an empty row
    } else {
      WriteCentred(line, row);
      ++row;
    }
  }
}

void ShowEntryPrompt() {
  SetColours(RunnerColours.HighText, RunnerColours.PromptBack);
  PutText(1, 25, EntryPrompt);
  SetKeyZones(EntryPrompt, 1, 25);
  SetColours(RunnerColours.NormalText, RunnerColours.NormalBack);
}

// True once 'C' or 'Q' is chosen. Any other answer puts the entry prompt back, and typing resumes
// with the holes as they were.
bool AskFillInCorrection() {
  const RunnerColourSet& c = RunnerColours;
  SetColours(c.NormalText, c.AltBack);
  PutText(1, 25, CorrectionPrompt);
  SetKeyZones(CorrectionPrompt, 1, 25);
  ShowPointer();
  // The button that led here may still be down; without this wait it would be taken as the answer.
  WaitNoButton();
  WaitKeyOrButton();
  HidePointer();
  if (ButtonDown()) FillInKey = UpCase(KeyAtMouse());
  else FillInKey = ReadDecisionKey();
  bool result = false;
  if (FillInKey == 'Q' || FillInKey == 'C') {
    SetColours(c.NormalText, c.NormalBack);
    PutText(1, 25, std::string(28, ' '));
    result = true;
  } else {
    ShowEntryPrompt();
  }
  WaitNoButton();
  return result;
}

// Both moves wrap round, so with 3 holes 3 is followed by 1. Callers make sure that there is at
// least one hole.
void NextHole() { F.current = F.current >= F.n ? 1 : F.current + 1; }
void PreviousHole() { F.current = F.current <= 1 ? F.n : F.current - 1; }

// The hole under the pointer becomes the current one; a click elsewhere changes nothing.
void HoleAtPointer() {
  const int c = MouseState.column + 1, r = MouseState.row + 1;
  // The zone reaches two columns past the last dash: width 5 at column 10 takes clicks from 10 to
  // 16. Where zones overlap the later hole wins, since the loop does not stop at a match.
  for (int i = 1; i <= F.n; ++i)
    if (r == F.HoleRow[i] && c >= F.HoleColumn[i] && c <= F.HoleColumn[i] + F.HoleWidth[i] + 1) F.current = i;
}

void TypeKey(uint8_t key, bool extended) {
  const RunnerColourSet& c = RunnerColours;
  // Arrow codes share their values with capital letters, so the extended flag decides whether 'P'
  // is a move or a character to type.
  if ((!extended && key == 13) || (extended && (key == 'P' || key == 'M'))) {
    NextHole();
  } else if (extended && (key == 'H' || key == 'K')) {
    PreviousHole();
  } else if (!extended && key == 8) {
    RunnerText& typed = F.HoleTyped[F.current];
    if (typed.empty()) {
      PreviousHole();
      return;
    }
    SetColours(c.NormalText, c.NormalBack);
    // The position uses the length before shortening: with 3 characters typed from column 10, the
    // dash goes back to column 12.
    PutText(F.HoleColumn[F.current] + static_cast<int>(typed.size()) - 1, F.HoleRow[F.current], "-");
    SetColours(c.TypedText, c.NormalBack);
    typed.setLength(typed.size() - 1);
  } else if (!extended && key >= 32 && key != 27) {
    RunnerText& typed = F.HoleTyped[F.current];
    if (static_cast<int>(typed.size()) >= F.HoleWidth[F.current]) return;  // the hole is full
    const char ch = static_cast<char>(key);
    SetColours(c.TypedText, c.NormalBack);
    PutText(F.HoleColumn[F.current] + static_cast<int>(typed.size()), F.HoleRow[F.current], std::string_view(&ch, 1));
    typed += ch;
  }
}

// Escape alone does not end the typing: the loop stops only when AskFillInCorrection also returns
// true. With no holes it still runs, to wait for that decision.
void EnterHoles() {
  for (auto& typed : F.HoleTyped) typed.assign({});
  F.current = 1;
  SetColours(RunnerColours.TypedText, RunnerColours.NormalBack);
  uint8_t key = 0;
  do {
    if (F.n > 0)
      PlaceCursor(F.HoleColumn[F.current] + static_cast<int>(F.HoleTyped[F.current].size()), F.HoleRow[F.current]);
    ShowPointer();
    WaitNoButton();
    WaitKeyOrButton();
    HidePointer();
    key = 0;
    if (ButtonDown()) {
      if (!LeftButton()) {
        key = 27;
      } else {
        key = KeyAtMouse();
        if (key == 0 && F.n > 0) HoleAtPointer();
        WaitNoButton();
      }
    } else {
      bool extended = false;
      key = static_cast<uint8_t>(ReadKey());
      if (key == 0) {
        key = static_cast<uint8_t>(ReadKey());
        extended = true;
      }
      // An extended code of 27 is not Escape and must not open the correction prompt.
      if (extended && key == 27) key = 0;
      if (F.n > 0) TypeKey(key, extended);
    }
  } while (!(key == 27 && AskFillInCorrection()));
}

std::string Padded(const RunnerText& text, int width) {
  // The spaces wipe what a longer text or the dashes left in the hole.
  std::string s(text.view());
  if (static_cast<int>(s.size()) < width) s.append(static_cast<size_t>(width - static_cast<int>(s.size())), ' ');
  return s;
}

bool Contains(const RunnerText& answers, const RunnerText& typed) {
  // The added stars make only whole alternatives match: in "chat*chien* " the answer "chien" is
  // found, "chi" is not.
  return ("*" + std::string(answers.view())).find("*" + std::string(typed.view()) + "*") != std::string::npos;
}

void CorrectHoles() {
  const RunnerColourSet& c = RunnerColours;
  int errors = 0;
  for (int i = 1; i <= F.n; ++i) {
    const RunnerText model = HoleModel(F.HoleAnswers[i]);
    auto show = [&](const RunnerText& text, uint8_t ink) {
      SetColours(ink, c.NormalBack);
      PutText(F.HoleColumn[i], F.HoleRow[i], Padded(text, F.HoleWidth[i]));
    };
    // Three rounds of 400 ms for each hole, ending with the pupil's own text on the screen.
    for (int blink = 0; blink < 3; ++blink) {
      show(model, c.ModelText);
      Delay(200);
      show(F.HoleTyped[i], c.TypedText);
      Delay(200);
    }
    const RunnerText& typed = F.HoleTyped[i];
    // An empty hole is refused first, as its search text "**" could match an empty alternative.
    const bool accepted = !typed.empty() && Contains(FoldText(F.HoleAnswers[i].view()), FoldText(typed.view()));
    if (!accepted) {
      show(model, c.ModelText);
      // An answer right but for case or accents is no error; the branch below only writes the
      // model over it.
      ++errors;
    } else if (!Contains(F.HoleAnswers[i], typed)) {
      show(model, c.TypedText);
    }
  }
  // A text without holes has nothing to score: the rate stays as it was.
  if (F.n > 0) SuccessRate = 100 - RoundedPercent(errors, F.n);
}

}  // namespace

void RunFillIn() {
  F = FillInRun{};
  FillInKey = 0;
  ShowText();
  ShowEntryPrompt();
  EnterHoles();
  // After 'Q' nothing is corrected and SuccessRate is left alone.
  if (FillInKey == 'C') CorrectHoles();
}

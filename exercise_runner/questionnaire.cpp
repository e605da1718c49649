// The questionnaire run: each question with its propositions, the pupil's ticks, the correction
// with its comments, and the success rate over the corrected questions.
#include "questionnaire.h"

#include <string>

#include "choice_screen.h"
#include "cp437.h"
#include "crt.h"
#include "exercise_file.h"
#include "screen_services.h"
#include "success.h"

namespace {

constexpr int Slots = MaxPropositions + 1;  // texts are kept by tag digit, 0 to 9

struct QuizRun {
  RunnerText QuestionText[Slots];
  RunnerText PropositionText[Slots];
  RunnerText RightComment[Slots];
  RunnerText WrongComment[Slots];
  int LastLine[Slots];
  int count;                          // highest proposition number of the current question
  char AnswerKey[2 * MaxPropositions + 1];    // 1-based pairs: V cell, F cell
  char AnswerTicks[2 * MaxPropositions + 1];
  int TotalProps;
  int TotalErrors;
  bool ReplayMode;
  uint8_t Key;
};
QuizRun Q;

bool IsReplayQuestionnaire() {
  if (PreselectedIndex < 0 || PreselectedIndex > FileList.last) return false;
  const std::string_view name = FileList.names[PreselectedIndex].view();
  return name.substr(0, name.find('.')) == "PRINCBUT";
}

int CellColumn(int k) { return k % 2 == 0 ? 1 : 3; }
int CellRow(int k) { return 3 * (k / 2) + 4; }
bool Ticked(int k) { return Q.AnswerTicks[k + 1] == '*'; }

// Writes the letter of cell k (lower or upper case) in the colours of its state, and leaves the
// cursor on it.
void WriteCell(int k, bool lower) {
  const RunnerColourSet& c = RunnerColours;
  if (Ticked(k)) SetColours(c.HighText, c.PromptBack);
  else SetColours(c.NormalText, c.NormalBack);
  char letter = k % 2 == 0 ? 'V' : 'F';
  if (lower) letter = static_cast<char>(letter + 32);
  PutText(CellColumn(k), CellRow(k), std::string_view(&letter, 1));
  PlaceCursor(CellColumn(k), CellRow(k));
}

void BlinkCell(int k, bool lower) {
  HidePointer();
  WriteCell(k, lower);
  ShowPointer();
}

// The answer cell under the pointer, or k unchanged.
int CellAtMouse(int k, bool& hit) {
  const int c = MouseState.column + 1, r = MouseState.row + 1;
  hit = r >= 4 && r <= 3 * Q.count + 3 && (r - 1) % 3 == 0 && (c == 1 || c == 3);
  if (!hit) return k;
  return ((r - 4) / 3) * 2 + (c == 3 ? 1 : 0);
}

// ENTREE, a click or V / F on cell k: ticks it (and unticks the other cell of its proposition), or
// unticks it.
void ToggleCell(int k) {
  const RunnerColourSet& c = RunnerColours;
  if (Ticked(k)) {
    Q.AnswerTicks[k + 1] = '-';
  } else {
    Q.AnswerTicks[k + 1] = '*';
    const int other = k % 2 == 0 ? k + 1 : k - 1;
    Q.AnswerTicks[other + 1] = '-';
    SetColours(c.NormalText, c.NormalBack);
    PutText(CellColumn(other), CellRow(other), other % 2 == 0 ? "V" : "F");
  }
  WriteCell(k, false);
}

void BlankKeyHelp() {
  SetColours(RunnerColours.NormalBack, RunnerColours.NormalBack);
  ShowKeyHelp(25);
}

void ReadText(const QcmItem& item, RunnerText* table) {
  if (item.number >= 0) table[item.number] = item.text;
}

// #Q: a new question screen.
void StartQuestion(const QcmItem& item) {
  const RunnerColourSet& c = RunnerColours;
  for (int i = 0; i < Slots; ++i) {
    Q.RightComment[i].assign({});
    Q.WrongComment[i].assign({});
    Q.PropositionText[i].assign({});
  }
  ClrScr();
  SetColours(Hercules ? c.NormalText : c.HighText, c.NormalBack);
  std::string heading(std::string("Question n°"_cp));
  heading += static_cast<char>(item.numberChar);
  heading += ':';
  PutText(1, 1, heading);
  SetColours(c.HighText, c.PromptBack);
  ShowKeyHelp(25);
  ReadText(item, Q.QuestionText);
  Q.count = 0;
  SetColours(c.HighText, c.QuestionBack);
  FlowText(1, item.text, 'T');
  SetColours(c.NormalText, c.NormalBack);
}

void ShowPropositions() {
  const RunnerColourSet& c = RunnerColours;
  for (int n = 1; n <= Q.count; ++n) {
    if (Hercules) SetColours(c.NormalText, c.AltBack);
    else SetColours(c.HighText, c.NormalBack);
    FlowText(n, Q.PropositionText[n], 'R');
    SetColours(c.NormalText, c.NormalBack);
    PutText(1, 3 * n + 1, "V");
    PutText(3, 3 * n + 1, "F");
  }
}

void BuildAnswerKey(const QcmItem& item) {
  for (int i = 1; i <= 2 * Q.count; ++i) {
    Q.AnswerKey[i] = i % 2 == 0 ? '*' : '-';
    Q.AnswerTicks[i] = '-';
  }
  for (int n = 1; n <= Q.count; ++n)
    if (item.truth[n]) {
      Q.AnswerKey[2 * n - 1] = '*';
      Q.AnswerKey[2 * n] = '-';
    }
}

bool PropositionRight(int n) {
  return Q.AnswerTicks[2 * n - 1] == Q.AnswerKey[2 * n - 1] && Q.AnswerTicks[2 * n] == Q.AnswerKey[2 * n];
}

// After 'C': OUI / NON, the expected letters of unanswered propositions, the error count, the rate
// and the comments; then the wait for the next question.
void CorrectQuestion(int keyEnd) {
  const RunnerColourSet& c = RunnerColours;
  BlankKeyHelp();
  const std::string_view next = Q.ReplayMode ? " (Touche)-suite (R)-animation (Q)uitter "
                                             : " (Touche)-suite (Q)uitter ";
  const int nextColumn = Q.ReplayMode ? 18 : 26;
  SetColours(c.HighText, c.PromptBack);
  PutText(nextColumn, 25, next);
  SetKeyZones(next, nextColumn, 25);
  SetColours(c.NormalText, c.NormalBack);
  int errors = 0;
  for (int n = 1; n <= Q.count; ++n) {
    if (PropositionRight(n)) {
      SetColours(c.HighText, c.NormalText);
      PutText(1, 3 * n + 2, "OUI");
      continue;
    }
    if (Q.AnswerTicks[2 * n - 1] != '*' && Q.AnswerTicks[2 * n] != '*') {
      TextBackground(c.NormalText);
      const bool isTrue = Q.AnswerKey[2 * n - 1] == '*';
      TextColor(isTrue ? c.BlinkText : c.NormalBack);
      PutText(1, 3 * n + 1, isTrue ? "V" : "V ");
      TextColor(isTrue ? c.NormalBack : c.BlinkText);
      PutText(isTrue ? 2 : 3, 3 * n + 1, isTrue ? " F" : "F");
    }
    SetColours(c.HighText, c.PromptBack);
    PutText(1, 3 * n + 2, "NON");
    ++errors;
  }
  if (errors > 0) {
    PutText(26, 24, "Vous avez fait " + std::to_string(errors) + " erreur(s)");
    Q.TotalErrors += errors;
  } else {
    PutText(26, 24, "    Réponses correctes    "_cp);
  }
  Q.TotalProps += Q.count;
  // Nothing to score in a question without propositions: the rate stays as it was.
  if (Q.TotalProps > 0) SuccessRate = RoundedPercent(Q.TotalProps - Q.TotalErrors, Q.TotalProps);
  for (int n = 1; n <= Q.count; ++n) {
    if (PropositionRight(n)) FlowText(n, Q.RightComment[n], 'B');
    else FlowText(n, Q.WrongComment[n], 'F');
  }
  Q.Key = 0;
  if (CharAt(ExerciseText, TextLength, keyEnd) == '@') return;
  WaitKeyOrZone();
  if (Q.ReplayMode && QuizKey == 'R') {
    PlaceCursor(1, 1);
    Q.Key = 27;
  }
}

// #B: the propositions are shown and the pupil ticks them until the correction prompt ends the turn.
void PupilTurn(const QcmItem& item) {
  ShowPropositions();
  BuildAnswerKey(item);
  const bool cells = Q.count > 0;
  int k = 0;
  bool redraw = false;
  while (true) {
    uint8_t key = 0;
    bool click = false;
    bool extended = false;
    if (!redraw) {
      // The current cell blinks between its lower- and upper-case letter until a key or a button;
      // a button is taken as soon as a reading sees it down.
      ShowPointer();
      MouseState.bx = 0;
      bool lower = true;
      while (!KeyPressed()) {
        ReadMouse();
        if (ButtonDown()) break;
        if (!cells) {
          Delay(1);
          continue;
        }
        BlinkCell(k, lower);
        lower = !lower;
        MousePause(100);
        if (ButtonDown()) break;
      }
      HidePointer();
      if (!ButtonDown()) {
        key = static_cast<uint8_t>(ReadKey());
        if (key == 0) {
          key = static_cast<uint8_t>(ReadKey());
          extended = true;
        }
      } else if (LeftButton()) {
        key = KeyAtMouse();
        if (key == 0) {
          key = 13;
          click = true;
        } else {
          WaitNoButton();  // a zone click counts once, as one key
        }
      } else {
        key = 27;
      }
    } else {
      WriteCell(k, true);
      WriteCell(k, false);
      redraw = false;
      key = 'P';
    }
    if (key == 'M') ++k;
    else if (key == 'K') --k;
    else if (key == 'H') k -= 2;
    else if (key == 'P') k += 2;
    else if (!extended && (key == 'v' || key == 'V')) {
      if (k % 2 == 1) --k;
      key = 13;
      redraw = cells;
    } else if (!extended && (key == 'f' || key == 'F')) {
      if (k % 2 == 0) ++k;
      key = 13;
      redraw = cells;
    }
    if (click) {
      bool hit;
      k = CellAtMouse(k, hit);
      if (hit) {
        Sound(1000);
        Delay(3);
        NoSound();
      } else {
        key = 0;
      }
      WaitNoButton();
    }
    if (k > 2 * Q.count - 1) k = 2 * Q.count - 1;
    if (k < 0) k = 0;
    if (key == 13 && cells) ToggleCell(k);
    key = UpCase(key);
    if (key == 27 && AskCorrection(26, 25, true)) {
      Q.Key = 27;  // ends the run after 'R'; the correction sets it again
      if (QuizKey == 'C') CorrectQuestion(item.keyEnd);
      Q.count = 0;
      return;
    }
  }
}

}  // namespace

void FlowText(int index, const RunnerText& text, char mode) {
  const RunnerColourSet& c = RunnerColours;
  const int slot = index >= 0 && index < Slots ? index : 0;
  int first = 2;
  if (mode == 'R') first = 3 * index + 1;
  if (mode == 'B' || mode == 'F') {
    first = Q.LastLine[slot] + 1;
    SetColours(mode == 'B' ? c.NormalText : c.ModelText, c.NormalBack);
  }
  static FlowResult flow;
  FlowLayout(text, flow);
  for (int w = 0; w < flow.count; ++w) {
    const FlowWord& word = flow.words[w];
    const std::string_view letters = flow.text.view().substr(word.start - 1, word.length);
    PutText(word.column, first + word.row, letters);
  }
  Q.LastLine[slot] = first + flow.lastRow;
}

bool AskCorrection(int column, int row, bool centred) {
  const RunnerColourSet& c = RunnerColours;
  SetColours(c.NormalBack, c.NormalBack);
  ShowKeyHelp(row);
  SetColours(c.HighText, c.PromptBack);
  const std::string_view prompt = Q.ReplayMode ? "(C)orrection (R)evoir l'animation (Q)uitter "
                                               : " (C)orrection (Q)uitter ";
  if (centred) column = (80 - static_cast<int>(prompt.size())) / 2;
  PutText(column, row, prompt);
  SetKeyZones(prompt, column, row);
  QuizKey = 0;
  ShowPointer();
  FlushKeyboard();
  WaitNoButton();
  WaitKeyOrButton();
  HidePointer();
  if (ButtonDown()) {
    QuizKey = KeyAtMouse();
    if (QuizKey == 0) {
      QuizKey = 13;
      WaitNoButton();
    }
  } else {
    QuizKey = ReadDecisionKey();
  }
  QuizKey = UpCase(QuizKey);
  bool result = QuizKey == 'Q' || QuizKey == 'C';
  SetColours(c.NormalBack, c.NormalBack);
  PutText(column, row, prompt);
  SetColours(c.HighText, c.PromptBack);
  ShowKeyHelp(row);
  if (Q.ReplayMode && QuizKey == 'R') {
    result = true;
    PlaceCursor(1, 1);
  }
  return result;
}

void RunQuestionnaire() {
  Q = QuizRun{};
  Q.ReplayMode = IsReplayQuestionnaire();
  QuizKey = 0;
  const RunnerColourSet& c = RunnerColours;
  SetColours(c.NormalText, c.NormalBack);
  ClrScr();
  QcmReader reader;
  StartQcm(reader, ExerciseText, TextLength, ReadPos);
  static QcmItem item;
  while (Q.Key != 27 && QuizKey != 'Q' && NextQcmItem(reader, item)) {
    switch (item.tag) {
      case 'Q': StartQuestion(item); break;
      case 'R':
        if (item.number >= 0) {
          ReadText(item, Q.PropositionText);
          if (item.number > Q.count) Q.count = item.number;
        }
        break;
      case 'S': ReadText(item, Q.RightComment); break;
      case 'E': ReadText(item, Q.WrongComment); break;
      case 'B': PupilTurn(item); break;
    }
    ReadPos = reader.pos;
  }
}

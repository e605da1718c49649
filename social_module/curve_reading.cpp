// "LECTURE D'UNE COURBE": ten questions read off the curve, five from the distance to the turns and
// five from the turns to the distance, each right within 30 %; then the fill-in text on the curve.
#include "curve_reading.h"

#include <string>

#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "curve_graph.h"
#include "display_setup.h"
#include "graph.h"
#include "key_codes.h"
#include "journal.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"
#include "runner_start.h"
#include "score.h"
#include "text_boxes.h"
#include "text_entry.h"
#include "two_colour_screen.h"

namespace {

constexpr int LastQuestion = ReadingQuestions;
constexpr int AnswerChars = 4;

PanelText Offer(std::string_view first, std::string_view second) {
  return MakePanelText({first, second, "la courbe, confirmez ", "avec la touche O  "});
}

// The question panel: four lines of question between a blank title and two lines that receive the
// pupil's answer and the right one after a second wrong answer, then what to press.
PanelText QuestionText(int k, int q, const ReadingQuestion& asked) {
  PanelText t = MakePanelText({"  "});
  if (k <= 5) {
    t.line[1] = "Nombre de tours";
    t.line[2] = "pour une fleur";
    t.line[3] = "située à"_cp;
    t.line[4] = FormatTenths(q) + " km?";
  } else {
    t.line[1] = "Quelle distance";
    t.line[2] = "pour la fleur";
    t.line[3] = "avec une danse";
    t.line[4] = "de " + FormatTenths(asked.shownValue) + " tours?";
  }
  t.line[5] = "   ";
  t.line[6] = "    ";
  // What to press: the answer field is line 5.
  t.line[7] = "Tapez le nombre";
  t.line[8] = "puis ENTREE";
  return t;
}

// Where the question panel stands (design coordinates) and its answer field (screen): at the left of
// the graph. On CGA the reading has the two-colour mode's 640 columns, as wide as EGA's, and its 200
// rows: the panel stands higher there, to end above the key line.
struct QuestionPlace {
  int x, y;
  int answerX;  // screen
};
QuestionPlace QuestionAt() { return GraphDriver == CGA ? QuestionPlace{1, 150, 10} : QuestionPlace{1, 195, 10}; }
int AnswerY() { return ScaleY(QuestionAt().y + 7) + 48; }

void ShowQuestion(const PanelText& t, uint8_t fill) {
  RunPanel(t, {.x = QuestionAt().x, .y = QuestionAt().y, .titleClr = ClrWhite, .itemClr = ClrYellow, .fillClr = fill, .saveBg = true});
}

}  // namespace

void ReadCurve() {
  ClearDevice();
  ForgetBackgrounds();
  EnterTwoColourScreen();
  int16_t q[ReadingQuestions];
  DrawReadingQuestions(q);
  DrawTextBox(1, 2, "LECTURE D'UNE COURBE", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  DrawGraph();
  StopOnS = 1;
  DrawPointsAndCurve(1);
  DrawTextBox(4, 330, "(S)-suite (ESC)-quitter", ClrYellow, ClrBlue, ClrWhite, false, GraphDriver != CGA);

  int k = 1, tries = 0;
  Successes = 0;
  Failures = 0;
  while (k <= LastQuestion) {
    const ReadingQuestion asked = AskedFor(k, q[k - 1]);
    PanelText text = QuestionText(k, q[k - 1], asked);
    ShowQuestion(text, ClrBlue);
    PString<255> typed;
    SetColor(ClrWhite);
    ReadText(QuestionAt().answerX, AnswerY(), typed, {.maxLen = AnswerChars, .numeric = true});
    const uint8_t key = LastKey;

    double value = 0;
    if (key != KeyEsc && key != 'S' && TextToReal(typed.view(), value)) {
      if (ReadingAnswerRight(value, asked.answer)) {
        ShowScore(10, 30, true);
        tries = 0;
        ++k;
      } else {
        ShowScore(10, 30, false);
        if (++tries == 2) {
          // The second wrong answer: the pupil's answer and the right one, until a key. A key typed
          // before they are shown does not answer them; one typed while they are shown does.
          text.line[5] = std::string("Répondu:"_cp) + WithDecimalComma(typed.view()) + asked.unit;
          text.line[6] = "En fait " + FormatTenths(static_cast<int>(Round(asked.answer * 10))) + asked.unit;
          text.line[7] = "(touche)-suite";
          text.line[8] = "";
          FlushKeys();
          RestoreBackground();
          ShowQuestion(text, ClrRed);
          WaitKeyOrClick(true);
          tries = 0;
          ++k;
        }
      }
    }
    if (key == 'S') {
      if (k <= 5 && AskConfirm(Offer("Pour avoir la suite ", "de la lecture de"), 10, 100)) {
        k = 6;
        tries = 0;
      } else if (AskConfirm(Offer("Pour avoir  ", "l'exercice à trous sur"_cp), 10, 100)) {
        RunExercise("INTCOURB.EXO");
        // The runner had the screen: what lay under the panels is gone.
        ForgetBackgrounds();
        k = LastQuestion + 1;
      }
    }
    RestoreBackground();
    if (key == KeyEsc && AskConfirm(QuitConfirmText(), 100, 100)) break;
  }
  JournalScore("LECTURE D'UNE COURBE", Successes, Failures);
  LeaveTwoColourScreen();
}

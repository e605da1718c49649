// The training simulation "DRESSAGE DES ABEILLES": the pupil builds sentences of acts from the word
// menu, the baits move as the sentences say, and each release shows how far the bees have learnt to
// come to the box that smells of rose.
#include "training.h"

#include <string>

#include "apivol_state.h"
#include "click_sound.h"
#include "confirm.h"
#include "cp437.h"
#include "crt.h"
#include "display_setup.h"
#include "flights.h"
#include "graph.h"
#include "hint_lines.h"
#include "key_codes.h"
#include "key_waits.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menus.h"
#include "panel_text.h"
#include "scenes.h"
#include "text_boxes.h"
#include "training_baits.h"
#include "training_sentence.h"
#include "training_stages.h"

namespace {

// The word menu; on CGA the release item is shortened, for the rest of the run, when the simulation
// first starts there.
PanelText WordMenu = MakePanelText({" CHOIX", " je mets", " j'enlève"_cp, " le miel", " la rose", " le sucre",
                                    " dans la boîte"_cp, " en dehors", " je lâche les abeilles"_cp,
                                    " MODIFICATIONS", " QUITTER"});

Sentence Words;
uint8_t TrainingStage = 0;

// The sentence rows, below the box from GetMaxY - 40 down to the key line: one every 10 pixels, 9 on
// the 200 rows of CGA, where a long sentence takes three rows of its narrow screen.
int RowPitch() { return GraphDriver == CGA ? 9 : 10; }
bool RowAboveKeyLine(int y) { return y + 8 <= HintLineTop(); }

void ClearSentence() {
  Words.Putting = 0;
  Words.Removing = 0;
  Words.wordX[1] = static_cast<int16_t>(ScaleX(5));
  Words.wordY[1] = static_cast<int16_t>(GetMaxY() - 40);
  Words.n = 1;
  Words.letters = "";
  SetFillStyle(EmptyFill, ClrBlack);
  Bar(Words.wordX[1], Words.wordY[1] - 1, GetMaxX() - 1, HintLineTop() - 1);
}

// Where the next word, of `length` characters, goes: after the last one, or at the start of the
// next row when the row is full.
void PlaceNextWord(int length, int16_t& x, int16_t& y) {
  x = Words.wordX[Words.n];
  y = Words.wordY[Words.n];
  if (x + 8 * length > GetMaxX() - 30) {
    x = 5;
    y = static_cast<int16_t>(y + RowPitch());
  }
}

// A word that would need a row below the last one above the key line is refused, as a fifteenth
// word is.
bool WordFits(uint8_t choice) {
  int16_t x = 0, y = 0;
  PlaceNextWord(static_cast<int>(WordMenu.line[choice].size()), x, y);
  return RowAboveKeyLine(y);
}

// The word menu is drawn once at the start, then only read again over what is on the screen.
PanelStyle WordMenuStyle(bool draw, uint8_t selected) {
  return {.draw = draw, .x = 5, .y = 30, .spacing = 1, .titleClr = ClrWhite, .itemClr = ClrYellow, .fillClr = ClrBlue,
          .selected = selected, .interactive = !draw};
}

void SetUp() {
  Words = Sentence{};
  TrainingStage = 0;
  BaitState = "";
  if (GraphDriver == CGA) WordMenu.line[WordRelease] = " lâcher les ab."_cp;
  ClearDevice();
  DrawTextBox(1, 3, "DRESSAGE DES ABEILLES", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  if (GraphDriver != CGA) ShowChoiceHint();
  SetColor(ClrLightGreen);
  ClearSentence();
  const TrainingScene box = TrainingSceneOn(ThisScreen());
  DrawBox(box.x, box.y, box.size, ClrLightGreen);
  InputText = "";
  RunPanel(WordMenu, WordMenuStyle(true, 1));
  const PanelText instruction =
      MakePanelText({"Essayez de dresser les", "abeilles à s'orienter"_cp, "vers un parfum de rose",
                     "en utilisant cette boîte,"_cp, "du miel, une rose", "et du sucre.", "(touche)-suite"});
  RunPanel(instruction, {.centre = true, .x = 5, .y = 220, .titleClr = ClrYellow, .itemClr = ClrYellow,
                         .fillClr = ClrMagenta, .selected = 1, .saveBg = true, .centreLines = true,
                         .interactive = true, .restoreBg = true});
  if (GraphDriver == CGA) ShowChoiceHint();
}

void DrawWord(int k, uint8_t colour) {
  SetColor(colour);
  DrawMarkedText(Words.wordX[k], Words.wordY[k], WordMenu.line[Words.words[k]]);
}

// The last word taken back: its letter cut, its verb forgotten, its text drawn over in black.
void TakeBackWord() {
  if (Words.n <= 1) return;
  --Words.n;
  const char letter = static_cast<char>(Words.letters[Words.letters.size()]);
  if (letter == 'e') Words.Removing = 0;
  if (letter == 'm') Words.Putting = 0;
  Words.letters.setLength(Words.letters.size() - 1);
  DrawWord(Words.n, ClrBlack);
}

void AddWord(uint8_t choice) {
  if (choice == WordPut) Words.Putting = 1;
  if (choice == WordRemove) Words.Removing = 1;
  const int k = Words.n;
  const int length = static_cast<int>(WordMenu.line[choice].size());
  PlaceNextWord(length, Words.wordX[k], Words.wordY[k]);
  Words.words[k] = choice;
  DrawWord(k, ClrWhite);
  Words.wordX[k + 1] = static_cast<int16_t>(Words.wordX[k] + 8 * length);
  Words.wordY[k + 1] = Words.wordY[k];
  Words.letters += WordLetters[choice - 1];
  ++Words.n;
  if (SentenceComplete(Words, choice)) {
    ApplySentence(Words);
    DrawBaits(BaitState);
    Delay(1500);
    ClearSentence();
  }
}

void Release() {
  const uint8_t before = TrainingStage;
  const std::string name = EvaluateRelease(TrainingStage);
  if (TrainingStage > before) ClickSound();  // the bees have learnt one step more
  LoadPathFile(name + ".bin");
  PathOffset = 139;
  ClickSound();
  ShowContinueHint();
  SetFlightDelay(100.0);
  PlayFlights({.pause = 10, .useDelay = true, .x0 = ScaleX(80), .y0 = ScaleY(40), .fx = 1.5 * XScale,
               .fy = 1.5 * YScale});
  ShowChoiceHint();
}

void ShowEnding() {
  if (TrainingStage >= TrainedStage) {
    DrawTextBox(100, 250, "Bravo vous avez dressé les abeilles"_cp, ClrWhite, ClrRed, ClrWhite, true, true);
  } else {
    DrawTextBox(100, 250, "Vous n'avez pas dressé les abeilles"_cp, ClrWhite, ClrRed, ClrWhite, false, true);
    DrawTextBox(100, 280, "cependant vous en bénéficiez."_cp, ClrWhite, ClrRed, ClrWhite, false, true);
  }
  WaitKeyOrClick();
}

}  // namespace

void RunTrainingSimulation() {
  SetUp();
  uint8_t choice = 1;
  for (;;) {
    choice = RunPanel(WordMenu, WordMenuStyle(false, choice));
    if (!WordRefused(Words, choice, LastKey)) {
      if (WordFits(choice)) AddWord(choice);
    } else if (choice == WordUndo && LastKey != KeyEsc) TakeBackWord();
    else if (choice == WordRelease && LastKey != KeyEsc) Release();
    if ((LastKey == KeyEsc || choice == WordQuit) && AskConfirm(QuitConfirmText(), 100, 100)) break;
  }
  ShowEnding();
  ConfigRecord[CfgAlwaysTrained] = 'O';  // whatever the result, the bees count as trained from now on
}

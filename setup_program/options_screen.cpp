// The adaptation text screen: the title, the wait for ENTREE, the access words and the three
// hidden questions on the options of par_ab.dat.
#include "options_screen.h"

#include <string>

#include "access_words.h"
#include "config_file.h"
#include "cp437.h"
#include "crt.h"
#include "setup_state.h"

namespace {

// The five texts shown after the second access word. They are kept in the program in their stored
// form, every code one higher, and shown with every code one lower.
template <size_t N>
struct StoredText {
  char bytes[N - 1] = {};
  consteval StoredText(const char (&text)[N]) {
    for (size_t i = 0; i + 1 < N; ++i) bytes[i] = static_cast<char>(text[i] + 1);
  }
  std::string Shown() const {
    std::string s(bytes, N - 1);
    for (char& c : s) c = static_cast<char>(c - 1);
    return s;
  }
};

constexpr StoredText<42> Hidden1("Ce logiciel est ecrit pour les eleves qui");
constexpr StoredText<40> Hidden2("observent les abeilles butineuses......");
constexpr StoredText<45> Hidden3("Il doit tout aux experiences de K.von Frisch");
constexpr StoredText<42> Hidden4("sur l'odorat,la vue et la danse des abeil");
constexpr StoredText<13> Hidden5("les.  Merci!");

void Beep(uint16_t hz, uint32_t ms) {
  Sound(hz);
  Delay(ms);
  NoSound();
}

std::string Upper(std::string s) { return cp437::Upper(s); }

void ShowHiddenTexts() {
  ClrScr();
  for (const std::string& text : {Hidden1.Shown(), Hidden2.Shown(), Hidden3.Shown(), Hidden4.Shown(),
                                  Hidden5.Shown()})
    WriteLn(text);
  while (!KeyPressed()) {
  }
  ReadKey();
}

// One question: its text, the current value, the answer read again until it is O or N.
void Ask(std::string_view question, int row, int offset, bool first) {
  GotoXY(1, row);
  WriteLn(question);
  Write("Actuellement..la réponse est "_cp);
  // Only O turns the option on; any other byte (the "/CARTE" left in the record when no par_ab.dat
  // could be read, a zero) is shown as the N that it means.
  Write(ConfigRecord[offset] == 'O' ? 'O' : 'N');
  WriteLn();
  char answer = 0;
  while (answer != 'O' && answer != 'N') {
    GotoXY(1, row + 2);
    const std::string line = ReadLn();
    answer = line.empty() ? '\r' : line[0];
    if (answer >= 'a' && answer <= 'z') answer = static_cast<char>(answer - 'a' + 'A');
  }
  if (first && answer == 'N') {
    WriteLn("Il faudra dresser les abeilles, ou taper $"_cp);
    WriteLn("dans un menu déroulant pour shunter le dressage."_cp);
  }
  ConfigRecord[offset] = static_cast<uint8_t>(answer);
}

void AskQuestions() {
  ClrScr();
  WriteLn("MODIFICATION DES OPTIONS D'UTILISATION DE L'APIVOL...petit veinard!"_cp);
  Ask("Veux-tu des abeilles toujours dressées? O/N "_cp, 3, CfgAlwaysTrained, true);
  Ask("Veux-tu le soleil à tous moments? O/N"_cp, 9, CfgSunAlways, false);
  Ask("Veux-tu l'entourage des erreurs dans le positionnement des fleurs O/N "_cp, 13, CfgErrorCircles, false);
}

}  // namespace

void OptionsScreen() {
  const AccessWords words = LoadAccessWords();
  TextColor(15);
  bool hidden = false;
  bool toldDefaults = false;
  bool again = true;
  std::string input;
  do {
    ClrScr();
    if (hidden) {
      WriteLn("BONJOUR..ami de l'auteur tu vas accéder à quelques options supplémentaires."_cp);
      Write("          L'inlassable butineur te les offre..."_cp);
      Beep(500, 50);
    } else {
      TextBackground(12);
      TextColor(15);
      GotoXY(5, 1);
      WriteLn("ADAPTATION DU LOGICIEL APIVOL A LA MACHINE ET A L'UTILISATEUR"_cp);
    }
    GotoXY(8, 3);
    WriteLn("<ENTREE> pour poursuivre SVP "_cp);
    TextBackground(0);
    TextColor(15);
    if (words.defaults && !toldDefaults) {
      // For the teacher, on the first showing only.
      GotoXY(1, 5);
      Write("Mots d'accès par défaut : à changer avec mots_acces (voir le README)."_cp);
      toldDefaults = true;
    }
    // Lines of other lengths than the two access words are read again at the same place; a word
    // that is not right empties the line, so that it is never tested twice without reading.
    again = true;
    bool first = false;
    while (again && !first && input.size() != 14) {
      GotoXY(1, 7);
      input = ReadLn();
      if (input.empty()) {
        Beep(1000, 10);
        again = false;
      } else {
        input = Upper(input);
        first = IsFirstWord(words, input);
      }
    }
    ConfigRecord[CfgStartsSociale] = '1';
    if (first) {
      hidden = true;
      input.clear();
    } else if (input.size() > 1) {
      if (IsSecondWord(words, ScrambleWord(input))) {
        hidden = true;
        ShowHiddenTexts();
      }
      input.clear();
    }
  } while (again);
  if (hidden) AskQuestions();
  FinishOptions();
}

// The classification of training acts.
#include "tone_classify.h"

#include <cstdint>
#include <string>

#include "confirm.h"
#include "cp437.h"
#include "display_setup.h"
#include "graph.h"
#include "hint_lines.h"
#include "key_codes.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"
#include "text_boxes.h"
#include "tone_acts.h"
#include "tone_chart.h"

namespace {

// Lets the pupil build a list of up to ten actions from a menu and judges the training acts it
// holds. RunClassifyActs keeps the list and shows one line per action; Correct turns it into
// digits, has RecogniseActs find the acts, and comments on the first ones. The loop ends when
// Correct clears notYetPerfect or when the pupil confirms that he quits. Both ways lead back to
// the tone chart, which must be redrawn because the exercise cleared the screen.
constexpr int MaxActs = 10;
constexpr uint8_t ActionRemoveLast = 5, ActionCorrect = 6, ActionQuit = 7;

const PanelText ActionsMenu =
    MakePanelText({"ACTIONS", "Mettre du miel", "Mettre papier coloré"_cp, "Mettre sucre dessus",
                   "Lâcher les abeilles"_cp, "OTER PRECEDENT", "CORRECTION", "QUITTER"});

// Entries 0 to count - 1 of acts are valid, each 1 to 4. Entry i is shown at y = i x lineStep +
// 50, so the third stands at 82 with a step of 16.
struct Classification {
  uint8_t acts[MaxActs] = {};
  int count = 0;
  uint8_t notYetPerfect = 1;
  int lineStep = 16;
};

// Where the comments and the closing panel stand. On the 200 rows of CGA they stand higher, so that
// a panel of six lines ends above the key line instead of covering it and the bottom of the screen.
int PanelY() { return GraphDriver == CGA ? 205 : 250; }

// One comment of the correction, waiting for a key; the acts listed stay as they were.
void Comment(const PanelText& text, uint8_t itemClr) {
  // Saving the background matters on CGA, where the ninth and tenth actions stand at 210 and 230,
  // below the panel's top at 205.
  RunPanel(text, {.centre = true, .x = 200, .y = PanelY(), .titleClr = ClrWhite, .itemClr = itemClr,
                  .fillClr = ClrBlue, .saveBg = true, .centreLines = true, .interactive = true,
                  .restoreBg = true});
}

// The digits 21423424 give the kinds 123, which is perfect whatever acts follow. With no act
// found, the first comment is the only one, as no later test matches an empty string.
void Correct(Classification& c) {
  std::string digits;
  for (int i = 0; i < c.count; ++i) digits += static_cast<char>('0' + c.acts[i]);
  std::string kinds = RecogniseActs(digits);
  if (kinds.empty())
    Comment(MakePanelText({"   Vous n'avez réalisé    "_cp, "aucun acte", "de dressage à une couleur."_cp,
                           "Réfléchissez encore."_cp}),
            ClrYellow);
  if (kinds.starts_with('3')) {
    Comment(MakePanelText({" Vous lâchez les abeilles "_cp, "sur un papier coloré"_cp, "sans dressage préalable."_cp,
                           "C'est l'expérience témoin."_cp}),
            ClrYellow);
    // One leading control is dropped so that the rest is judged by itself: 2421423424 gives 3123,
    // then 123, still perfect.
    kinds.erase(0, 1);
  }
  if (kinds.starts_with('2'))
    Comment(MakePanelText({"Les abeilles peuvent-elles", " ", "repérer la nourriture"_cp,
                           "si elle n'a pas d'odeur?"}),
            ClrYellow);
  if (kinds.starts_with("12")) {
    const bool perfect = kinds.starts_with("123");
    PanelText text = MakePanelText({"Vous avez respecté l'ordre"_cp, "en les attirant ", " avec du miel",
                                    "puis de l'eau sucrée."_cp});
    text.line[4] = perfect ? "puis vous testez sans rien" : "et pour savoir";
    text.line[5] = perfect ? "à manger: c'est PARFAIT."_cp : "si elles sont dressées?"_cp;
    Comment(text, ClrWhite);
    if (perfect) c.notYetPerfect = 0;
  } else if (kinds.starts_with("13")) {
    Comment(MakePanelText({" Vous avez  bien commencé "_cp, "le dressage,", "mais vous avez dressé"_cp,
                           "à une couleur et une odeur"_cp, "en même temps!"_cp}),
            ClrWhite);
  } else if (kinds.starts_with('1')) {
    Comment(MakePanelText({"Vous attirez les abeilles ", "avec le miel,", "mais cela suffit-il",
                           "pour les dresser", " à une couleur?"_cp}),
            ClrWhite);
  }
}

// CGA shows the exercise in its two-colour mode of 640 x 200, for the width of the texts.
void SetCgaMode(int16_t mode) {
  GraphMode = mode;
  SetGraphMode(mode);
  SetupDisplay();
}

}  // namespace

void RunClassifyActs() {
  Classification c;
  ClearDevice();
  if (GraphDriver == CGA) {
    c.lineStep = 20;
    SetCgaMode(CGAHi);
  }
  DrawTextBox(350, 5, "CLASSEZ CES ACTES DE DRESSAGE", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  ShowChoiceHint();
  const PanelStyle menu = {.x = 20, .y = 50, .titleClr = ClrWhite, .itemClr = ClrYellow, .fillClr = ClrBlue};
  RunPanel(ActionsMenu, menu);
  uint8_t selection = 1;
  for (;;) {
    // The panel is already on the screen, so it is not drawn again, and it opens on the last
    // choice.
    PanelStyle reply = menu;
    reply.draw = false;
    reply.selected = selection;
    reply.interactive = true;
    selection = RunPanel(ActionsMenu, reply);
    if (LastKey != KeyEsc) {
      if (selection >= 1 && selection <= 4 && c.count < MaxActs) {
        DrawTextBox(200, c.count * c.lineStep + 50, ActionsMenu.line[selection], ClrYellow, ClrMagenta, ClrMagenta,
                    false, false);
        c.acts[c.count++] = selection;
      } else if (selection == ActionRemoveLast && c.count > 0) {
        // Counting down first makes count the index of the removed action, so its own text is
        // redrawn in black on its own row.
        --c.count;
        DrawTextBox(200, c.count * c.lineStep + 50, ActionsMenu.line[c.acts[c.count]], ClrBlack, ClrBlack, ClrBlack,
                    false, false);
      } else if (selection == ActionCorrect) {
        Correct(c);
      }
    }
    // Tested before the quit question, so a perfect list ends the exercise without asking.
    if (!c.notYetPerfect) break;
    if ((LastKey == KeyEsc || selection == ActionQuit) && AskConfirm(QuitConfirmText(), 100, 100)) break;
  }
  if (c.notYetPerfect) {
    PanelText text = MakePanelText({" Vous n'avez pas réussi   "_cp, "à dresser les abeilles"_cp, "mais vous aurez cependant",
                                    "des abeilles dressées"_cp});
    // The trimmed name lets the full stop follow directly, as in " au bleu."
    text.line[4] = " au " + TrainedColour() + ".";
    RunPanel(text, {.centre = true, .x = 200, .y = PanelY(), .titleClr = ClrWhite, .itemClr = ClrWhite,
                    .fillClr = ClrRed, .selected = selection, .centreLines = true, .interactive = true});
  }
  // Setting a graphics mode clears the screen, so this has to come before the chart is drawn.
  if (GraphDriver == CGA) SetCgaMode(CGAC1);
  ShowToneChart();
}

// The four-box bench: its modes, its set-up and its menu loop.
#include "box_test.h"

#include "background_stack.h"
#include "box_test_actions.h"
#include "box_test_panels.h"
#include "box_test_rules.h"
#include "box_test_scene.h"
#include "confirm.h"
#include "cp437.h"
#include "crt.h"
#include "experiment_state.h"
#include "flights.h"
#include "graph.h"
#include "hint_lines.h"
#include "key_codes.h"
#include "kit_state.h"
#include "menus.h"
#include "text_boxes.h"

namespace {

// What a mode sets up: how the bench runs, its title, its actions, the food beside the bait.
struct BenchSetup {
  // Key that RunBoxTest looks up. It is separate from the mode because two benches can share one
  // set of rules: AA and AA2 both run BenchMode::AA, EV and CH both run BenchMode::EV.
  std::string_view code;
  BenchMode mode;
  std::string_view title;
  int titleY;
  // Benches with six actions leave the last slot empty. OV needs the seventh for QUITTER, AA2 and
  // CH for the antennae.
  std::string_view items[7];
  // A pointer, because the colour slots are variables that can change during the run; SetUp reads
  // the value when the bench opens.
  uint8_t* food;           // the colour slot of the food mark, none when null
  bool thymeHints;         // the thyme papers and mint-trained bees are explained
  int cgaHintX;
  // The ablation benches use 10, which no paper carries (they are numbered 1 to 4), so DrawPapers
  // finds no blue one.
  uint8_t trainedNumber;   // the blue paper's number, 0 to keep the one set by the module
};

// The order of the items is tied to the tests in RunBoxTest: 1 to 4 place, take off, move and
// replace, then release at 5 and quit at 6. In OV painting takes 5 and pushes these to 6 and 7.
// Item 7 of AA2 and CH changes the antennae. Moving a text here without changing those tests would
// run the wrong action.
const BenchSetup Setups[] = {
    {"TD", BenchMode::TD, "TEST DE DRESSAGE", 3,
     {"Mettre rose,sucre", "Oter rose,sucre", "Déplacer la boîte"_cp, "Mettre boîte neuve"_cp,
      "Lâcher les abeilles"_cp, "QUITTER"},
     &ClrLightCyan, false, 0, 0},
    {"EXP", BenchMode::EXP, "EXPERIMENTER", 3,
     {"Mettre la rose", "Oter la rose", "Déplacer la boîte"_cp, "Mettre boîte neuve"_cp, "Lâcher les abeilles"_cp,
      "QUITTER"},
     nullptr, false, 0, 0},
    {"EV", BenchMode::EV, "DRESSER, EXPERIMENTER AU BLEU", 3,
     {"Mettre miel s.bleu", "Oter le miel", "Déplacer le papier"_cp, "Nouveau papier", "Lâcher les abeilles"_cp,
      "QUITTER"},
     &ClrYellow, false, 0, 0},
    {"OV", BenchMode::OV, "VUE OU ODORAT", 3,
     {"Mettre du jasmin", "Oter le jasmin", "Déplacer la boîte"_cp, "Mettre boîte neuve"_cp,
      "Mettre la couleur", "Lâcher les abeilles"_cp, "QUITTER"},
     nullptr, false, 0, 0},
    {"AA", BenchMode::AA, "TEST DE DRESSAGE", 3,
     {"Mettre menthe,sucre", "Oter menthe,sucre", "Déplacer le papier"_cp, "Mettre nouveau papier",
      "Lâcher les abeilles"_cp, "QUITTER"},
     &ClrLightCyan, true, 38, 10},
    {"AA2", BenchMode::AA, "EXPERIENCE D'ABLATION", 1,
     {"Mettre menthe", "Oter menthe", "Déplacer le papier"_cp, "Mettre nouveau papier", "Lâcher les abeilles"_cp,
      "QUITTER", "Couper les antennes"},
     &ClrBlack, true, 20, 10},
    {"CH", BenchMode::EV, "L'ABLATION EST-ELLE TRAUMATISANTE?", 1,
     {"Mettre du sucre s.bleu", "Oter le sucre", "Déplacer le papier"_cp, "Mettre nouveau papier",
      "Lâcher les abeilles"_cp, "QUITTER", "Couper les antennes"},
     &ClrLightCyan, false, 0, 0},
};

// The result points into the static table. An unknown code gives null, and RunBoxTest then returns
// before it touches the screen.
const BenchSetup* SetupOf(std::string_view code) {
  for (const BenchSetup& s : Setups)
    if (s.code == code) return &s;
  return nullptr;
}

// The wording follows what ScentMark draws: letters T and M on Hercules, coloured stars where
// colour is available. CGA gets a single short label.
void ShowThymeHints(const BenchSetup& s) {
  if (GraphDriver == CGA) {
    OutTextXY(s.cgaHintX, 3, "T:thym");
    return;
  }
  const std::string_view scent =
      GraphDriver == HercMono ? "(T représente le Thym M la menthe)"_cp : "(En mauve du parfum de thym)";
  DrawTextBox(1, 20, scent, ClrYellow, ClrBlack, ClrBlack, false, true);
  DrawTextBox(1, 30, "(Vous disposez d'abeilles dressées à la menthe)"_cp, ClrYellow, ClrBlack, ClrBlack, false,
              true);
}

void ShowInstructions() {
  const PanelText text = MakePanelText({ContainerLine.view(), "et une série d'actions"_cp, "à votre disposition."_cp,
                                        "Réalisez les expériences que"_cp, "vous souhaitez en prenant",
                                        "soin de bien noter", "vos manipulations.", "(Une touche quelconque",
                                        "pour poursuivre)."});
  RunPanel(text, {.centre = true, .x = 20, .y = 150, .titleClr = ClrWhite, .itemClr = ClrWhite, .fillClr = ClrRed,
                  .selected = 1, .saveBg = true, .centreLines = true, .interactive = true, .restoreBg = true});
}

// The order matters. TrainedNumber and ResetBench come before any drawing because the scene reads
// the mode, the box numbers and the blue paper's number; DrawTestScene comes before the contents
// and numbers because it sets BenchPitch and BenchSize.
void SetUp(const BenchSetup& s) {
  ClearDevice();
  ForgetBackgrounds();
  if (s.trainedNumber) TrainedNumber = s.trainedNumber;
  DrawTextBox(1, s.titleY, s.title, ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  if (s.thymeHints) ShowThymeHints(s);
  BenchMenu = MakePanelText({"CHOIX"});
  for (int i = 0; i < 7; ++i) BenchMenu.line[i + 1] = s.items[i];
  // Black stands in for EXP and OV, where DrawBoxContents paints no food mark.
  FoodClr = s.food ? *s.food : ClrBlack;

  PathOffset = 139;
  ResetBench(s.mode);
  DrawTestScene();
  DrawBoxContents();
  DrawBoxNumbers();
  ForgetBackgrounds();
  // The background saved here stays saved while the menu loop runs; ReleaseBees and the end of
  // RunBoxTest take it off again.
  DrawBenchMenu();
  if (GraphDriver == CGA) Delay(1000);
  ShowInstructions();
  ShowChoiceHint();
}

}  // namespace

void RunBoxTest(std::string_view code) {
  const BenchSetup* setup = SetupOf(code);
  if (!setup) return;
  SetUp(*setup);
  // Item 7 depends on the context set by the ablation module, not on the mode, because CH shares
  // its mode with EV.
  const bool antennae = AblationContext.view() == "CH" || AblationContext.view() == "EX";
  const bool painting = setup->mode == BenchMode::OV;
  const uint8_t releaseItem = painting ? 6 : 5, quitItem = painting ? 7 : 6;
  uint8_t selection = 1;
  while (true) {
    // DrawBenchMenu has already put the menu on the screen, so this call only answers it. The
    // selection is passed back in, so the menu reopens on the item last used.
    selection = RunPanel(BenchMenu, {.draw = false, .x = BenchMenuX(), .y = BenchMenuY, .spacing = 2,
                                     .titleClr = ClrWhite, .itemClr = ClrYellow, .fillClr = ClrBlue,
                                     .selected = selection, .interactive = true});
    // Leaving the panel with ESC must not run the item that happens to be selected.
    if (LastKey == KeyEnter) {
      if (selection == 1) AskPlaceBait();
      else if (selection == 2) TakeBaitOff();
      else if (selection == 3) AskMoveBox();
      else if (selection == 4) AskNewBox();
      else if (selection == 5 && painting) AskPaintBox();
      else if (selection == releaseItem) {
        ReleaseBees();
        // ReleaseBees draws the menu again with item 1 selected, so the loop has to restart from
        // there to agree with the screen.
        selection = 1;
      } else if (selection == 7 && antennae) ChangeAntennae();
    }
    // Declining the confirmation keeps the loop going with the bench unchanged.
    if ((selection == quitItem || LastKey == KeyEsc) && AskConfirm(QuitConfirmText(), 100, 100)) break;
  }
  RestoreBackground();
  ForgetBackgrounds();
}

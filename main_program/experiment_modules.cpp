// The four experiment modules: each a step menu that follows the scientific method, whose text steps
// hand an exercise file to the runner and whose practical steps run the training simulation, the
// four-box bench or the tone experiment.
#include "experiment_modules.h"

#include <string>
#include <string_view>

#include "background_stack.h"
#include "box_test.h"
#include "confirm.h"
#include "cp437.h"
#include "experiment_state.h"
#include "graph.h"
#include "hint_lines.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menus.h"
#include "panel_text.h"
#include "runner_start.h"
#include "text_boxes.h"
#include "tone_experiment.h"
#include "training.h"

namespace {

// Shorter modules leave the remaining steps with an empty text, where StepMenu stops. The menu
// needs one line more for the quit item.
constexpr int MaxSteps = 7;
// The quit item, kept from the light red of "QUITTER" lines.
constexpr std::string_view QuitStep = "\xE3" "QUITTER L'EXPERIENCE";
// The marker is written out as a byte in the text; the build stops if it no longer matches
// NoRedMarker.
static_assert(QuitStep[0] == NoRedMarker);

// One step: a text step names one or two exercise files, a practical step runs its own screen.
struct Step {
  std::string_view text;
  std::string_view exercise, secondExercise;
  // When set, it is run and the exercise names are ignored; null makes this a text step.
  void (*practical)();
};

// The hooks are called without a null test, so a module with nothing to do puts Nothing there.
struct Module {
  std::string_view title;
  int menuWidth;     // the menu's design x is trunc((GetMaxX - menuWidth) / 2)
  int titleOffset;   // the title's design x beside it
  Step steps[MaxSteps];
  // Runs once before the menu loop, as onExit does after it.
  void (*onEntry)();
  // Runs after each answer of the menu, even ESC or the quit item; afterStep is skipped on ESC.
  void (*beforeStep)();
  void (*afterStep)();
  void (*onExit)();
};

void Nothing() {}

const Module Smell = {
    "EXPERIENCES SUR L'ODORAT",
    240,
    20,
    {{"Concevoir l'expérience"_cp, "IMODOR.EXO", "CONCODOR.QCM", nullptr},
     {"S'informer sur l'expérience"_cp, "INFODOR.QCM", "", nullptr},
     {"Dresser les abeilles"_cp, "", "", RunTrainingSimulation},
     {"Vérifier le dressage"_cp, "", "", [] { RunBoxTest("TD"); }},
     {"Expérimenter"_cp, "", "", [] { RunBoxTest("EXP"); }},
     {"Donner les résultats"_cp, "RESODOR.QCM", "", nullptr},
     {"Conclure"_cp, "CONCLODO.EXO", "", nullptr}},
    Nothing,
    Nothing,
    Nothing,
    Nothing};

const Module SmellSight = {
    "EXPERIENCES ODORAT/VISION",
    192,
    0,
    {{"Quel est le problème?"_cp, "INFODVUE.EXO", "", nullptr},
     {"Concevoir l'expérience"_cp, "IMODVUE.EXO", "", nullptr},
     {"Dresser expérimenter"_cp, "", "", [] { RunBoxTest("OV"); }},
     {"Donner les résultats"_cp, "RESODVUE.EXO", "", nullptr},
     {"Conclure"_cp, "FINODVUE.EXO", "", nullptr}},
    ForgetBackgrounds,
    Nothing,
    Nothing,
    ForgetBackgrounds};

const Module Sight = {
    "EXPERIENCES SUR LA VUE",
    240,
    20,
    {{"Concevoir l'expérience"_cp, "IMVUE.EXO", "", nullptr},
     {"S'informer sur l'expérience"_cp, "INFVUE.EXO", "", nullptr},
     {"Dressage, expériences au BLEU"_cp, "", "", [] { RunBoxTest("EV"); }},
     {"Expérimenter sur les tons"_cp, "", "", RunToneExperiment},
     {"Donner les résultats"_cp, "RESCOUL.EXO", "", nullptr},
     {"Conclure"_cp, "CONCCOUL.EXO", "", nullptr}},
    [] {
      SetContainerWord("papiers");
      // The EV bench has no number of its own and keeps this one, which makes paper 2 the blue
      // one.
      TrainedNumber = 2;
    },
    Nothing,
    Nothing,
    [] { SetContainerWord("boîtes "_cp); }};

// Every step starts with intact antennae, whatever the previous one did to them, and the context
// is emptied after each step so that it cannot carry over to another bench.
const Module Ablation = {
    "ABLATION DES ANTENNES",
    216,
    0,
    {{"Concevoir l'expérience"_cp, "IMABL.EXO", "", nullptr},
     {"S'informer sur l'expérience"_cp, "INFABL.EXO", "", nullptr},
     {"Vérifier le dressage"_cp, "", "", [] { RunBoxTest("AA"); }},
     {"Expérimenter"_cp, "", "", [] {
        // RunBoxTest reads the context when it starts, so it must be set before the call; it is
        // what makes the antennae item work.
        AblationContext = "EX";
        RunBoxTest("AA2");
      }},
     {"L'ablation choque-t-elle?"_cp, "", "", [] {
        // The other two benches of this module leave TrainedNumber at 10, with which no paper
        // would be blue here.
        TrainedNumber = 2;
        AblationContext = "CH";
        RunBoxTest("CH");
      }},
     {"Résultats et conclusions"_cp, "RESABL.EXO", "CONCABL.EXO", nullptr}},
    [] { SetContainerWord("papiers"); },
    [] { AntennaeIntact = 1; },
    [] { AblationContext = ""; },
    [] { SetContainerWord("boîtes "_cp); }};

// The step menu: a row of spaces as title, the text steps grey, the quit item last.
PanelText StepMenu(const Module& m, int& quitItem) {
  PanelText t;
  t.line[0] = "        ";
  int i = 0;
  for (; i < MaxSteps && !m.steps[i].text.empty(); ++i) {
    const Step& s = m.steps[i];
    std::string text(s.text);
    // The grey marker goes in front of text steps only, so practical ones keep the menu's colour.
    if (!s.practical) text.insert(text.begin(), GreyMarker);
    t.line[i + 1] = text;
  }
  // Follows the last step: 8 in the smell module with seven steps, 6 in the smell and sight module
  // with five.
  quitItem = i + 1;
  t.line[quitItem] = QuitStep;
  return t;
}

// The second exercise, if named, starts as soon as the first returns.
void RunStep(const Step& s) {
  if (s.practical) {
    s.practical();
    return;
  }
  RunExercise(s.exercise);
  if (!s.secondExercise.empty()) RunExercise(s.secondExercise);
}

void RunModule(const Module& m) {
  int quitItem = 0;
  const PanelText menu = StepMenu(m, quitItem);
  // With GetMaxX 639 and a width of 240 this gives 199, and an offset of 20 puts the title at 219.
  const int x = static_cast<int>(Trunc((GetMaxX() - m.menuWidth) / 2.0));
  uint8_t selection = 1;
  // Cleared so that the first pass draws the screen, whatever an earlier confirmation left here.
  ConfirmDeclined = 0;
  m.onEntry();
  while (true) {
    // At 1 the menu is taken to be still on the screen, so this pass only answers it.
    const bool draw = ConfirmDeclined != 1;
    if (draw) {
      ClearDevice();
      DrawTextBox(x + m.titleOffset, 5, m.title, ClrYellow, ClrMagenta, ClrLightCyan, true, true);
      ShowChoiceHint();
    }
    selection = RunPanel(menu, {.centre = true, .draw = draw, .x = x, .y = 53, .spacing = 3, .titleClr = ClrWhite,
                                .itemClr = ClrYellow, .fillClr = ClrBlue, .selected = selection,
                                .interactive = true});
    // Counts for one pass only; the next one draws everything again unless the flag is set anew.
    if (!draw) ConfirmDeclined = 0;
    m.beforeStep();
    // The quit item passes through here too, but runs no step.
    if (LastKey != KeyEsc) {
      if (selection >= 1 && selection < quitItem) RunStep(m.steps[selection - 1]);
      // Forgets the key that ended the step; an ESC used to leave a bench would otherwise ask to
      // leave the module as well.
      LastKey = 0;
      m.afterStep();
    }
    if ((selection == quitItem || LastKey == KeyEsc) &&
        AskConfirm(QuitConfirmText(), x + 32, MenuTop + selection * MenuPitch + 53))
      break;
  }
  m.onExit();
}

}  // namespace

void RunSmellModule() { RunModule(Smell); }
void RunSightModule() { RunModule(Sight); }
void RunSmellSightModule() { RunModule(SmellSight); }
void RunAblationModule() { RunModule(Ablation); }

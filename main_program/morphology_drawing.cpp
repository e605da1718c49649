// One labelled drawing: discovering its organs with the cross, then being questioned on them.
#include "morphology_drawing.h"

#include <algorithm>
#include <string>

#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "display_setup.h"
#include "dos.h"
#include "graph.h"
#include "journal.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "organ_name.h"
#include "organ_table.h"
#include "morphology_state.h"
#include "text_boxes.h"
#include "vector_drawing.h"

namespace {

constexpr double DrawXFactor = 2.0, DrawYFactor = 1.75;
constexpr int StartY = 100;
constexpr int QuitX = 100, QuitY = 100;
constexpr int CounterLowest = 285;  // design y of the lowest success counter's line

// Where the panels of one drawing stand, in design coordinates.
struct DrawingPlaces {
  int titleX, titleY, answerX, answerY, counterX, counterY;
  bool centredTitle;
};

// A panel of a heading line and a name cut over two lines.
PanelText NamePanel(std::string_view heading, std::string_view name) {
  PString<30> line1, line2;
  SplitName(name, line1, line2);
  return MakePanelText({heading, line1.view(), line2.view()});
}

// A panel drawn and left on the screen, its background saved: centred lines at design x, y.
void ShowNotice(const PanelText& text, int x, int y, uint8_t ink, uint8_t fill) {
  RunPanel(text, {.centre = true, .x = x, .y = y, .spacing = 1, .titleClr = ink, .itemClr = ink, .fillClr = fill,
                  .saveBg = true, .centreLines = true});
}

void DrawTitle(const DrawingPlaces& at, std::string_view text) {
  DrawTextBox(at.titleX, at.titleY, text, ClrYellow, ClrMagenta, ClrWhite, false, at.centredTitle);
}
void EraseTitle(const DrawingPlaces& at, std::string_view text) {
  DrawTextBox(at.titleX, at.titleY, text, ClrBlack, ClrBlack, ClrBlack, false, at.centredTitle);
}

bool ConfirmQuit() { return AskConfirm(QuitConfirmText(), QuitX, QuitY); }

PanelText InstructionsText() {
  return MakePanelText({"Déplacez la petite croix "_cp, "qui va apparaître avec"_cp, "les flèches et frappez"_cp,
                        "ENTREE pour avoir", "le nom de l'organe pointé."_cp, "    "});
}

// The cross moves over the drawing; ENTREE names the organ under it. Ends with S (the result is
// the key left in ModuleKey) or a confirmed ESC.
void Discover(const DrawingPlaces& at, std::string_view title) {
  ConfirmDeclined = 1;
  const std::string heading = "DECOUVERTE:" + std::string(title);
  DrawTitle(at, heading);
  if (DrawingName.view() == "abeil2a")
    RunPanel(InstructionsText(), {.centre = true, .x = 10, .y = 10, .spacing = 1, .titleClr = ClrWhite,
                                  .itemClr = ClrWhite, .fillClr = ClrBlue, .saveBg = true, .centreLines = true,
                                  .interactive = true, .restoreBg = true});
  bool answerShown = false;
  for (;;) {
    const PString<30> result = LocateOrgan();
    if (ModuleKey != KeyEsc && ModuleKey != 'S') {
      if (answerShown) RestoreBackground();
      ShowNotice(NamePanel("Vous avez pointé "_cp, result.view()), at.answerX, at.answerY, ClrWhite, ClrBlue);
      answerShown = true;
    }
    if (ModuleKey == 'S' || (ModuleKey == KeyEsc && ConfirmQuit())) break;
  }
  if (answerShown) RestoreBackground();
  EraseTitle(at, heading);
}

// Any organ but those named `name`, or the same one when every organ bears that name.
int OtherTarget(std::string_view name) {
  bool other = false;
  for (int i = 0; i < OrganCount; ++i) other = other || Organs[i].name.view() != name;
  if (!other) return static_cast<int>(Random(static_cast<uint16_t>(OrganCount)));
  for (;;) {
    const int t = static_cast<int>(Random(static_cast<uint16_t>(OrganCount)));
    if (Organs[t].name.view() != name) return t;
  }
}

// The program names an organ, the pupil points at it; the counters blink at each answer. Ends with
// S (not on the last drawing) or a confirmed ESC.
void Question(const DrawingPlaces& at) {
  static const PanelText counterArea = MakePanelText({std::string(15, ' '), std::string(15, ' '), std::string(16, ' ')});
  RunPanel(counterArea, {.draw = false, .x = at.counterX - 2, .y = at.counterY - 5, .spacing = 1,
                         .titleClr = ClrBlack, .itemClr = ClrBlack, .fillClr = ClrBlack, .saveBg = true,
                         .centreLines = true});
  DrawTitle(at, "INTERROGATION:");
  int target = static_cast<int>(Random(static_cast<uint16_t>(OrganCount)));
  Successes = 0;
  Failures = 0;
  if (DrawingName.view() == "patposta") {
    DrawingName = "*";
    ShowOrganHint();
  }
  bool questionDue = true, questionShown = false, wrongShown = false;
  for (;;) {
    if (questionDue) {
      LastKey = 0;
      ShowNotice(NamePanel(" Pointez ", Organs[target].name.view()), at.answerX, at.answerY, ClrBlack, ClrLightGreen);
      questionDue = false;
      questionShown = true;
    }
    const PString<30> result = LocateOrgan();
    if (wrongShown) RestoreBackground();
    wrongShown = false;
    if (ModuleKey != KeyEsc && ModuleKey != 'S') {
      if (result.view() == Organs[target].name.view()) {
        target = OtherTarget(result.view());
        CountAnswer(at.counterX, at.counterY, true);
        questionDue = true;
        RestoreBackground();
        questionShown = false;
      } else {
        LastKey = 0;
        ShowNotice(NamePanel(" Vous avez pointé "_cp, result.view()), at.answerX,
                   at.answerY + static_cast<int>(Round(40 / YScale)), ClrYellow, ClrRed);
        wrongShown = true;
        CountAnswer(at.counterX, at.counterY, false);
      }
    }
    if (ModuleKey == 'S' || (ModuleKey == KeyEsc && ConfirmQuit())) break;
  }
  JournalScore("MORPHOLOGIE ANATOMIE", Successes, Failures);
  if (questionShown) RestoreBackground();
  EraseTitle(at, "INTERROGATION:");
  RestoreBackground();
}

}  // namespace

void ShowOrganDrawing(int titleX, int titleY, int answerX, int answerY, int startX, std::string_view name,
                      std::string_view title, int drawX, int drawY, bool viewOnly, bool fresh, bool centredTitle) {
  PointerY = StartY;
  PointerX = startX;
  DrawingName = name;
  if (fresh) ClearDevice();
  SetColor(ClrYellow);
  ShowOrganHint();
  DrawVectorFile(std::string(name) + ".dat", drawX, drawY, DrawXFactor, DrawYFactor, fresh ? 1 : 0);
  if (viewOnly) return;

  // The counters stand 150 pixels below the answers, but never so low that they leave the screen or
  // meet the key line (on the CGA's 200 lines, 150 pixels reach past the bottom).
  const int counterY = std::min(answerY + 15 + static_cast<int>(Round(150 / YScale)),
                                CounterLowest - static_cast<int>(Round(13 / YScale)));
  const DrawingPlaces at{titleX, titleY, answerX, answerY, answerX, counterY, centredTitle};
  LoadOrgans(name);
  Discover(at, title);
  if (ModuleKey == 'S' && OrganCount > 0) Question(at);
}

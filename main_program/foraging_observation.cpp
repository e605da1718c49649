// The observation of the recorded foragers and the two exercise series that follow it.
#include "foraging_observation.h"

#include <string>
#include <string_view>

#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "crt.h"
#include "display_setup.h"
#include "dos.h"
#include "flights.h"
#include "foraging_exercise.h"
#include "foraging_messages.h"
#include "foraging_state.h"
#include "graph.h"
#include "key_codes.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menus.h"
#include "panel_text.h"
#include "runner_start.h"
#include "text_boxes.h"

uint8_t QcmRequested = 0;

FieldPlace ForagingField() {
  return {static_cast<int>(Round(80 * XScale)), static_cast<int>(Round(40 * YScale)), 1.5 * XScale, 1.5 * YScale};
}

namespace {

constexpr CountedMessage ProposedSpecies{"Butinez l'espèce semblable"_cp, " à celle proposée "_cp, 4, false};

// 300 dots of grass over the field.
void DrawGrass() {
  SetColor(ClrLightGreen);
  for (int dot = 0; dot < 300; ++dot) {
    const int x = Random(480) + 80;
    const int y = Random(300) + 40;
    PutPixel(static_cast<int>(Round(x * XScale)), static_cast<int>(Round(y * YScale)), ClrLightGreen);
  }
}

// The flights over the field, until a key or a button stops them.
void PlayForagers() {
  const FieldPlace f = ForagingField();
  SetFlightDelay(120.0);
  PlayFlights({.pause = 15, .useDelay = true, .x0 = f.x0, .y0 = f.y0, .fx = f.fx, .fy = f.fy});
}

// The field, then the key line over its foot: on the narrow screen of CGA the line is wider than the
// field and would otherwise have the field's frame and lowest stems drawn through its words.
void DrawFieldAndKeyLine(std::string_view keyLine) {
  const FieldPlace f = ForagingField();
  ParsePaths();
  PreparePaths(f.x0, f.y0, f.fx, f.fy);
  DrawField(f.x0, f.y0, f.fx, f.fy, false);
  DrawTextBox(350, 325, keyLine, ClrYellow, ClrBlue, ClrWhite, false, true);
}

// An explanatory panel between two shows; any key takes it away (ESC leaves the pass).
void Explain(ForagingState& s, std::initializer_list<std::string_view> lines) {
  FlushKeys();
  const PanelText text = MakePanelText(lines);
  s.PanelSelection = RunPanel(text, {.centre = true, .x = 120, .y = 150, .titleClr = ClrWhite, .itemClr = ClrWhite,
                                     .fillClr = ClrRed, .selected = s.PanelSelection,
                                     .saveBg = true, .centreLines = true, .interactive = true, .restoreBg = true});
}

// The recorded foragers again, each show after a panel that tells what to look at.
void ExplainedShows(ForagingState& s) {
  if (LastKey == KeyEsc) return;
  Explain(s, {"Observez les va-et-vient", "de ces butineuses"});
  if (LastKey == KeyEsc) return;
  PlayForagers();
  if (LastKey == KeyEsc) return;
  Explain(s, {"Par exemple", "repérez"_cp, "l'une d'entre elles "});
  if (LastKey == KeyEsc) return;
  PlayForagers();
}

// A species other than the one of the free series, its flower shown beside the field.
void ProposeSpecies(ForagingState& s) {
  const uint8_t foraged = s.TripSpecies;
  do s.TripSpecies = static_cast<uint8_t>(Random(SpeciesCount));
  while (s.TripSpecies == foraged);
  SetColor(FlowerColours[s.TripSpecies] + 1);
  DrawFlower(s.TripSpecies, ScaleX(30), ScaleY(125), false);
  ShowCountedMessage(s, ProposedSpecies);
}

PanelText QcmOfferText() { return MakePanelText({"Pour avoir le Q.C.M.", "confirmez avec la touche O "}); }

const std::string ContinueLine = std::string(1, NoRedMarker) + "   (touche)-suite    (ESC)-QUITTER";

}  // namespace

void ObserveForaging() {
  ForagingState s;
  ClearDevice();
  ForgetBackgrounds();
  DrawTextBox(285, 5, "OBSERVER LE COMPORTEMENT", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  LoadPathFile("A7P5.bin");
  PathOffset = 139;
  Sound(1000);
  Delay(2);
  NoSound();
  DrawGrass();
  while (true) {
    DrawFieldAndKeyLine(ContinueLine);
    PlayForagers();
    if (s.SeriesDone == 0) ExplainedShows(s);
    if (RunnerAtHome == 0) {
      if (s.SeriesDone == 1 && LastKey != KeyEsc) ProposeSpecies(s);
      if (LastKey != KeyEsc && s.SeriesDone < 2) ForagingExercise(s);
      if (s.SeriesDone == 2) {
        if (AskConfirm(QcmOfferText(), 100, 100)) QcmRequested = 1;
        LastKey = LeaveObservation;
      }
    }
    if (LastKey == LeaveObservation) return;
    if (LastKey == KeyEsc && AskConfirm(QuitConfirmText(), 100, 100)) return;
  }
}

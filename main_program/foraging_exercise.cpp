// The foraging exercise: trips of the pupil's pointer over the field, each press judged.
#include "foraging_exercise.h"

#include <string>

#include "confirm.h"
#include "cp437.h"
#include "crt.h"
#include "flights.h"
#include "foraging_messages.h"
#include "graph.h"
#include "key_codes.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "marked_text.h"
#include "menus.h"
#include "mouse_access.h"
#include "panel_text.h"
#include "pointer.h"
#include "scenes.h"
#include "sprites.h"
#include "text_boxes.h"

namespace {

constexpr CountedMessage FirstFlowerRight{"C'est bien", "Continuez! ", 1, true};
constexpr CountedMessage NextFlowerRight{"C'est encore", "bien: continuez! ", 1, true};
constexpr CountedMessage AlreadyForaged{"Fleur ", " déjà butinée "_cp, 2, true};
constexpr CountedMessage WrongFlower{"Vous faites une", "erreur de fleur. ", 3, true};
constexpr CountedMessage BesideTheFlower{"   Vous butinez   ", "à côté de la fleur "_cp, 4, true};
constexpr CountedMessage FarFromTheHive{"Voyez la distance à la ruche"_cp, "et recommencez! ", 5, true};
constexpr CountedMessage NotTheNearest{"Ce n'est pas la plus proche", "de la fleur précédente! "_cp, 5, true};
constexpr CountedMessage BackAtTheHive{"   De retour à   "_cp, "     la ruche...   ", 6, true};
constexpr CountedMessage TripComplete{"Trajet complet effectué "_cp, "correctement.", 7, false};
constexpr CountedMessage OnlyOneFlower{"Vous n'avez butiné qu'une"_cp, "fleur: continuez ", 7, false};
constexpr CountedMessage TripPartial{"Trajet partiel:continuez à"_cp, "partir de la dernière fleur. "_cp, 8, false};
constexpr CountedMessage SeeTheRightTrip{"Trajet partiel:", "Voyez le bon trajet!", 8, false};

// The press on the field, in the order the rules are tested.
enum class Press { Beside, Hive, FirstFlower, FarFromTheHive, OtherSpecies, NextFlower, AlreadyForaged, NotNearest };

const CountedMessage& MessageOf(Press p) {
  switch (p) {
    case Press::Beside: return BesideTheFlower;
    case Press::Hive: return BackAtTheHive;
    case Press::FirstFlower: return FirstFlowerRight;
    case Press::FarFromTheHive: return FarFromTheHive;
    case Press::OtherSpecies: return WrongFlower;
    case Press::NextFlower: return NextFlowerRight;
    case Press::AlreadyForaged: return AlreadyForaged;
    case Press::NotNearest: break;
  }
  return NotTheNearest;
}

// In the free series the first flower of a trip chooses the species. In the proposed-species series
// the species is given ("Butinez l'espèce semblable à celle proposée"), so a first flower of another
// species is a wrong flower like any later one, and starts nothing.
Press Judge(const ForagingState& s, const ForagingTrip& t) {
  if (t.AtHive == 1) return Press::Hive;
  if (t.FoundSpecies == NoFlower) return Press::Beside;
  const bool speciesGiven = t.FlowersDone > 0 || s.SeriesDone == 1;
  if (speciesGiven && t.FoundSpecies != s.TripSpecies) return Press::OtherSpecies;
  if (t.FlowersDone == 0) return t.FoundIndex == 1 ? Press::FirstFlower : Press::FarFromTheHive;
  if (t.FoundIndex == t.FlowersDone + 1) return Press::NextFlower;
  if (t.FoundIndex <= t.FlowersDone) return Press::AlreadyForaged;
  return Press::NotNearest;
}

void Tone(uint16_t hz) {
  Sound(hz);
  Delay(2);
  NoSound();
}

// The series is counted: the right trip is drawn, then the message.
void EndSeries(ForagingState& s, const CountedMessage& m) {
  DrawCorrectPath(s);
  ShowCountedMessage(s, m);
  ++s.SeriesDone;
  LastKey = SeriesEnded;
}

// Back at the hive with the flowers of the trip.
//
// A trip cut short keeps its flowers (and the series its counts): the pupil is told to go on "à
// partir de la dernière fleur", which only holds if the next press is judged after that flower, not
// as the first flower of a new trip. A second return to the hive with a partial trip in the same
// series shows the right trip and counts the series, so that no pupil stays stuck in it.
void TripResult(ForagingState& s, ForagingTrip& t) {
  if (t.FlowersDone == FlowersPerTrip) {
    EndSeries(s, TripComplete);
  } else if (t.FlowersDone >= 2) {
    if (s.MessageCounters[TripPartial.counter - 1] > 0) EndSeries(s, SeeTheRightTrip);
    else ShowCountedMessage(s, TripPartial);
  } else if (t.FlowersDone == 1) {
    ShowCountedMessage(s, OnlyOneFlower);
  }
}

void JudgePress(ForagingState& s, ForagingTrip& t) {
  const Press p = Judge(s, t);
  if (p == Press::FirstFlower) {
    s.TripSpecies = t.FoundSpecies;
    t.FlowersDone = 1;
  } else if (p == Press::NextFlower) {
    ++t.FlowersDone;
  }
  ShowCountedMessage(s, MessageOf(p));
  if (p == Press::Hive) TripResult(s, t);
}

PanelText InstructionText() {
  return MakePanelText({"A vous de butiner les", "fleurs de votre choix", "en respectant les principes",
                        "observés auparavant."_cp, "      ", "Les flèches pour déplacer"_cp,
                        "l'abeille sur le terrain.", "     ", "(ENTREE) pour butiner"});
}

// "(↑↓.ENTREE)-butinage (ESC)-QUITTER", the marker keeping QUITTER in the line's colour.
const std::string KeyLine = std::string("(\x18\x19.ENTREE)-butinage (ESC)-QUITTER") + NoRedMarker;

// One trip: presses until the hive ends it, the series ends or the pupil leaves. True when the pupil
// confirmed leaving.
bool Trip(ForagingState& s, ForagingTrip& t) {
  t.AtHive = 0;
  const FieldPlace f = ForagingField();
  ParsePaths();
  PreparePaths(f.x0, f.y0, f.fx, f.fy);
  if (s.SeriesDone == 0) {
    if (LastKey != KeyEsc) FlushKeys();
    const PanelText text = InstructionText();
    s.PanelSelection =
        RunPanel(text, {.centre = true, .x = 120, .y = 150, .titleClr = ClrWhite, .itemClr = ClrWhite,
                        .fillClr = ClrBlue, .selected = s.PanelSelection, .saveBg = true,
                        .centreLines = true, .interactive = true, .restoreBg = true});
  }
  DrawTextBox(350, 325, KeyLine, ClrYellow, ClrBlue, ClrWhite, false, true);
  while (true) {
    int x = s.BeeX, y = s.BeeY;
    LastKey = PointAt(x, y, {.step = 5, .xMin = 80, .xMax = 560, .yMin = 40, .yMax = 340, .wait = 20,
                             .accelerate = true, .image = Glyphs[32], .oriented = true});
    s.BeeX = static_cast<int16_t>(x);
    s.BeeY = static_cast<int16_t>(y);
    MouseFunction(MouseRead);
    bool home = false;
    if (LastKey == KeyEnter) {
      s.SavedMouseX = MouseX;
      s.SavedMouseY = MouseY;
      LocateBee(t, static_cast<int>(Round(s.BeeX * XScale)), static_cast<int>(Round(s.BeeY * YScale)));
      home = t.AtHive == 1;
      JudgePress(s, t);
      SetMousePosition(s.SavedMouseX, s.SavedMouseY);
    }
    if (LastKey == KeyEsc && AskConfirm(QuitConfirmText(), 100, 100)) return true;
    if (home || LastKey == SeriesEnded || s.SeriesDone > 1) return false;
  }
}

}  // namespace

void LocateBee(ForagingTrip& t, int x, int y) {
  t.FoundSpecies = NoFlower;
  t.AtHive = 0;
  if (HiveHitBox(XScale, YScale).Takes(x, y)) {
    Tone(2000);
    t.AtHive = 1;
  } else {
    for (int i = 0; i < SpeciesCount; ++i)
      for (int j = 1; j <= FlowersPerTrip; ++j) {
        if (FlowerHitBox(Waypoints[i][j].x, Waypoints[i][j].y).Takes(x, y)) {
          t.FoundSpecies = static_cast<uint8_t>(i);
          t.FoundIndex = static_cast<uint8_t>(j);
          Tone(1000);
        }
      }
  }
  if (t.FlowersDone == 0) t.AtHive = 0;
}

void DrawCorrectPath(const ForagingState& s) {
  SetColor(ClrWhite);  // the colour the message panels leave set
  const PathPoint* p = Waypoints[s.TripSpecies];
  for (int k = 0; k < FlowersPerTrip; ++k) Line(p[k].x + 2, p[k].y + 2, p[k + 1].x + 2, p[k + 1].y + 2);
  Line(p[FlowersPerTrip].x + 2, p[FlowersPerTrip].y + 2, p[0].x + 2, p[0].y + 2);
}

void ForagingExercise(ForagingState& s) {
  ForagingTrip trip;
  for (uint8_t& c : s.MessageCounters) c = 0;
  bool left = false;
  do left = Trip(s, trip);
  while (!left && LastKey != SeriesEnded && s.SeriesDone <= 1);
  if (left || s.SeriesDone > 1) LastKey = LeaveObservation;
}

// "Retrouver la fleur": a dance is played; the pupil puts the flower where the scout points.
#include "announce_change.h"
#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "dance_exercises.h"
#include "dance_model.h"
#include "dance_player.h"
#include "display_setup.h"
#include "dos.h"
#include "flights.h"
#include "flower_mark.h"
#include "info_panel.h"
#include "journal.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "panel_text.h"
#include "pointer.h"
#include "score.h"
#include "terrain.h"

namespace {

// Each round draws a dance and plays it until the pupil finds it or presses ESC. DanceSector turns
// the flower's place into the dance it would get, so the answer is judged dance against dance, not
// by position. LastKey carries the key that ended the pointing out to the loops, and DanceState
// keeps the place in screen coordinates between tries.
constexpr int PointerWait = 20;
constexpr uint8_t NoDance = 200;  // before the first dance: nothing to avoid

// A dance at random, 0..15 or the round dance (one chance in five), neither the last one nor its
// neighbours.
uint8_t DrawDance(uint8_t previous) {
  uint8_t r;
  // The first draw must skip the test: with 200 as the previous dance, SameOrNeighbour would
  // refuse 7 and 9. After dance 0, the draws 15, 0 and 1 are refused.
  do {
    r = static_cast<uint8_t>(Random(20));
    if (r > 15) r = RoundDance;
  } while (previous != NoDance && SameOrNeighbour(r, previous));
  return r;
}

// Where the pupil puts the flower, in screen coordinates; the key that ended the pointing.
uint8_t PointTheFlower() {
  // The pointer works in design coordinates, so the stored screen place is divided by the scale
  // here and scaled again afterwards.
  int x = static_cast<int>(Round(DanceState.PlaceX / XScale)), y = static_cast<int>(Round(DanceState.PlaceY / YScale));
  const uint8_t key = PointAt(x, y, {.step = 8, .xMin = 290, .xMax = 631, .yMin = 8, .yMax = 350, .wait = PointerWait,
                                     .accelerate = true, .image = Glyphs[32]});
  DanceState.PlaceX = static_cast<int16_t>(ScaleX(x));
  DanceState.PlaceY = static_cast<int16_t>(ScaleY(y));
  LastKey = key;
  return key;
}

}  // namespace

void FindTheFlower() {
  Successes = 0;
  Failures = 0;
  int level = 1;
  DrawDanceScene("RETROUVER LA FLEUR", 117);
  DanceState.PlaceX = HiveX;
  DanceState.PlaceY = static_cast<int16_t>(HiveY - 20);
  FlowerMark mark;
  // The first round takes the mark off before any was put, so the pixels under it must be saved
  // beforehand.
  SaveUnderMark(mark, DanceState.PlaceX, DanceState.PlaceY);
  const PanelText question = MakePanelText(
      {"Où se trouve la fleur"_cp, "que l'éclaireuse"_cp, "indique par cette danse.", "(touche-suite)"});
  const PanelText place = MakePanelText({"Placez la fleur", "avec les flèches"_cp, "et ENTREE."});
  const PanelText watch = MakePanelText(
      {"Observez la danse", "qui correspond", "à votre fleur"_cp, "(Une touche ", "pour poursuivre)"});
  uint8_t previous = NoDance;
  while (true) {
    int failures = 0;
    AnnounceChange(static_cast<uint8_t>(level));
    DrawCompass(DanceState.Orientation);
    const uint8_t r = DrawDance(previous);
    previous = r;
    bool found = false;
    do {
      ShowInfoPanel(question, 20, 237, ClrBlue);
      PlayDance(r, r == RoundDance ? 0.1 : 0.5, 1, 1, XScale, YScale);
      RestoreBackground();

      ShowInfoPanel(place, 15, 240, ClrBlue);
      // The branch for repeated misses takes this panel off itself; the flag keeps one panel from
      // being restored twice.
      bool placeShown = true;
      TakeFlowerMark(mark);
      // Pointing overwrites the LastKey left by PlayDance, so ESC during the question dance stops
      // only that dance.
      if (PointTheFlower() == KeyEnter) {
        PutFlowerMark(mark, DanceState.PlaceX, DanceState.PlaceY);
        const uint8_t c = DanceSector(DanceState.PlaceX, DanceState.PlaceY);
        if (SameOrNeighbour(c, r)) {
          ++level;
          ShowScore(100, 20, true);
          failures = 0;
          found = true;
        } else {
          ShowScore(100, 20, false);
          ++failures;
          // The count restarts only with a new dance, so every miss from the second on shows this
          // comparison.
          if (failures >= 2) {
            // The dance that the pupil's flower would get.
            RestoreBackground();
            placeShown = false;
            ShowInfoPanel(watch, 15, 240, ClrRed);
            PlayDance(c, r == RoundDance ? 0.05 : 0.25, 1, 1, XScale, YScale);
            RestoreBackground();
          }
        }
      }
      if (placeShown) RestoreBackground();
    } while (!found && LastKey != KeyEsc);
    // If the pupil declines to quit, the next round brings a new dance at the same level.
    if (LastKey == KeyEsc && AskConfirm(QuitConfirmText(), 100, 100)) {
      JournalScore("RETROUVER LA FLEUR", Successes, Failures);
      return;
    }
  }
}

// "Changer la position": a flower placed anywhere on the terrain, the hour and the orientation
// changed at will, and the dance that a scout performs for it.
#include <charconv>

#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "dance_exercises.h"
#include "dance_model.h"
#include "dance_player.h"
#include "display_setup.h"
#include "flights.h"
#include "flower_mark.h"
#include "graph.h"
#include "info_panel.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "mouse_access.h"
#include "panel_text.h"
#include "pointer.h"
#include "terrain.h"

namespace {

constexpr uint8_t PlaceItem = 1, HourItem = 2, OrientationItem = 3, QuitItem = 4;
constexpr int PointerWait = 20;

const PanelText& WatchText() {
  static const PanelText t = MakePanelText({"Observez la danse", "qui correspond", "à votre fleur"_cp,
                                            "(Une touche ", "pour poursuivre)"});
  return t;
}

// Places flowers one after the other until ESC or 'A', showing the dance for each.
void PlaceFlowers() {
  const PanelText place =
      MakePanelText({"Placez la fleur", "avec les flèches."_cp, "ENTREE pour voir", "l'abeille.", "(ESC-menu)"});
  SetMousePosition(HiveX, HiveY - 32);
  do {
    int x = static_cast<int>(Round(DanceState.PlaceX / XScale)), y = static_cast<int>(Round(DanceState.PlaceY / YScale));
    ShowInfoPanel(place, 5, 225, ClrRed);
    const uint8_t key = PointAt(x, y, {.step = 8, .xMin = 290, .xMax = 631, .yMin = 8, .yMax = 342,
                                       .wait = PointerWait, .accelerate = true, .image = Glyphs[32]});
    LastKey = key;
    RestoreBackground();
    DanceState.PlaceX = static_cast<int16_t>(ScaleX(x));
    DanceState.PlaceY = static_cast<int16_t>(ScaleY(y));
    if (key == KeyEnter) {
      FlowerMark mark;
      PutFlowerMark(mark, DanceState.PlaceX, DanceState.PlaceY);
      int angle = 0, distance = 0;
      LocateFromHive(DanceState.PlaceX, DanceState.PlaceY, angle, distance);
      const uint8_t r = DanceSector(DanceState.PlaceX, DanceState.PlaceY);
      ShowInfoPanel(WatchText(), 5, 225, ClrRed);
      PlayDance(r, distance / 160.0, 1, 1, XScale, YScale);
      RestoreBackground();
      TakeFlowerMark(mark);
      LastKey = KeyEnter;
    }
  } while (LastKey != KeyEsc && LastKey != 'A');
}

// The text typed in a title-only panel at (10, y), at most maxLen characters. Double spacing gives the
// box room for the typed line under its title.
void AskLine(std::string_view title, int y, uint8_t maxLen) {
  InputText.setLength(0);
  InputMaxLen = maxLen;
  RunPanel(MakePanelText({title}), {.x = 10, .y = y, .spacing = 2, .titleClr = ClrWhite, .itemClr = ClrYellow,
                                    .fillClr = ClrMagenta, .saveBg = true, .interactive = true, .restoreBg = true});
  InputMaxLen = 0;
}

// The rows of the hour and orientation questions, just under their item of the ACTIONS menu. CGA's
// menu has single spacing: there they stand lower, so as not to cut the chosen item in half.
int HourPanelY() { return GraphDriver == CGA ? 62 : 57; }
int OrientationPanelY() { return GraphDriver == CGA ? 78 : 75; }

void ChangeHour() {
  AskLine("Entrez la nouvelle heure", HourPanelY(), 2);
  const std::string_view typed = InputText.view();
  int hour = 0;
  const auto [end, err] = std::from_chars(typed.data(), typed.data() + typed.size(), hour);
  if (typed.empty() || err != std::errc() || end != typed.data() + typed.size()) return;
  if (hour < 5 || hour > 20) return;
  DanceState.Hour = static_cast<uint8_t>(hour);
  PlaceSun(DanceState.Orientation, DanceState.Hour);
}

void ChangeOrientation() {
  AskLine("Direction du haut: N S E O", OrientationPanelY(), 1);
  if (InputText.empty()) return;
  const char letter = static_cast<char>(UpCase(InputText[1]));
  if (std::string_view("SENO").find(letter) == std::string_view::npos) return;
  DanceState.Orientation = letter;
  DrawCompass(DanceState.Orientation);
  PlaceSun(DanceState.Orientation, DanceState.Hour);
}

}  // namespace

void ChangePosition() {
  DrawDanceScene("CHANGER LA POSITION", 117);
  const PanelText actions =
      MakePanelText({"ACTIONS", "Placer la fleur", "Changer l'heure", "Modif.Orientat.", "QUITTER"});
  DanceState.PlaceX = HiveX;
  DanceState.PlaceY = static_cast<int16_t>(HiveY - 50);
  bool drawMenu = true;
  uint8_t item = PlaceItem;
  while (true) {
    // The menu stays on the screen (its background saved) under the hour and orientation panels, and
    // runs again from the item last chosen; drawn anew, it starts from the first.
    if (drawMenu) item = PlaceItem;
    item = RunPanel(actions, {.draw = drawMenu, .x = 10, .y = 5, .spacing = 2, .titleClr = ClrWhite,
                                            .itemClr = ClrYellow, .fillClr = ClrBlue, .selected = item,
                                            .saveBg = drawMenu, .interactive = true});
    drawMenu = false;
    if (LastKey == KeyEsc || (LastKey == KeyEnter && item == QuitItem)) {
      if (AskConfirm(QuitConfirmText(), 100, 100)) {
        RestoreBackground();
        return;
      }
      continue;
    }
    if (LastKey != KeyEnter) continue;
    if (item == PlaceItem) {
      RestoreBackground();
      PlaceFlowers();
      drawMenu = true;
    } else if (item == HourItem) {
      ChangeHour();
    } else if (item == OrientationItem) {
      ChangeOrientation();
    }
  }
}

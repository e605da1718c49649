// "Faire varier la distance": a flower moved along a ruler graduated in kilometres shows how the dance
// changes with the distance, and the pupil plots the tempo against the distance on an empty graph.
#include "distance_curve.h"

#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "crt.h"
#include "curve_graph.h"
#include "curve_reading.h"
#include "dance_model.h"
#include "dance_player.h"
#include "display_setup.h"
#include "flights.h"
#include "flower_mark.h"
#include "graph.h"
#include "info_panel.h"
#include "key_codes.h"
#include "kit_state.h"
#include "panel_text.h"
#include "pointer.h"
#include "screen_images.h"
#include "sociale_state.h"
#include "sprites.h"
#include "terrain.h"
#include "text_boxes.h"

namespace {

constexpr int PointerWait = 20;
// Below this distance the scout shows the round dance (at the tempo of this distance).
constexpr double RoundDanceKm = 0.2;

void Tone() {
  Sound(1000);
  Delay(2);
  NoSound();
}

// The ruler from 0 km at design x 80 to 6 km at x 560, 80 design pixels a kilometre: ticks every
// tenth, longer every half kilometre with its label, longest every kilometre.
void DrawRuler() {
  const int y = Curve.RulerY;
  SetColor(ClrWhite);
  int label = 0, last = 0;
  // Design x by design x, so that the 6 km mark is drawn whatever the rounding of the scale.
  for (int d = 80; d <= 560; ++d) {
    const int x = ScaleX(d);
    if (d % 80 == 0) Line(x, y, x, y - 5);
    else if (d % 40 == 0) Line(x, y, x, y - 3);
    else if (d % 8 == 0) Line(x, y, x, y - 1);
    if (d % 40 == 0) {
      // On CGA's 320 columns half a kilometre is 20 pixels: only the whole kilometres are written.
      if (label % 2 == 0 || ScaleX(40) >= HalfLabelRoom) DrawHalfKmLabel(label, x, y + 6);
      ++label;
      last = x;
    }
  }
  // The unit after the last label, not over it.
  OutTextXY(last + 4, y + 6, " Km");
}

// The dance for the flower on the ruler: the round dance below 0.2 km, else the waggle dance straight
// up, with a longer run and fewer tours the farther the flower.
void ShowDance() {
  FlowerMark mark;
  PutFlowerMark(mark, ScaleX(Curve.FlowerX), ScaleY(Curve.FlowerY));
  const double ruler = (Curve.FlowerX - 80) / 80.0;
  const double km = ruler < RoundDanceKm ? RoundDanceKm : ruler;
  Curve.Recording = ruler < RoundDanceKm ? RoundDance : 4;
  // On CGA's 320 columns the lines broken shorter keep the panel over the foot of the comb picture,
  // under the dance and clear of the graph.
  if (GraphDriver == CGA)
    ShowInfoPanel(MakePanelText({"Observez la", "danse qui", "correspond à"_cp, "votre fleur", "(Une touche", "pour",
                                 "poursuivre)"}),
                  1, 190, ClrRed);
  else
    ShowInfoPanel(MakePanelText({"Observez la danse", "qui correspond", "à votre fleur"_cp, "(Une touche ",
                                 "pour poursuivre)"}),
                  15, 230, ClrRed);
  if (GraphDriver == CGA) PlayDance(Curve.Recording, km, 1, 1, XScale, YScale);
  else PlayDance(Curve.Recording, km, 1, 1, 1.0, 1.0);
  RestoreBackground();
  TakeFlowerMark(mark);
}

// The table is full: the pupil is told to take a point away before placing another.
void RefuseFullTable() {
  Sound(200);
  Delay(150);
  NoSound();
  ShowNoticePanel(MakePanelText({"50 points au plus:", "retirez-en un", "avant d'en placer", "un autre."}), 15, 150,
                  ClrRed);
}

// Points placed and removed with the pointer until ESC (or C, the key of the first versions). The
// pupil counts the tours of the dance with a watch of his own while it plays: the panel offers no
// stopwatch.
void PlacePoints() {
  Tone();
  ShowInfoPanel(MakePanelText({"Les flèches"_cp, "et ENTREE", "pour placer", "le point.", "(ESC)-fini"}), 15, 230,
                ClrBlue);
  uint8_t key = 0;
  do {
    int x = DanceState.PlaceX, y = DanceState.PlaceY;
    key = PointAt(x, y, {.step = 1, .xMin = 300, .xMax = 600, .yMin = 100, .yMax = 300, .wait = PointerWait,
                         .accelerate = true, .image = Glyphs[35]});
    DanceState.PlaceX = static_cast<int16_t>(x);
    DanceState.PlaceY = static_cast<int16_t>(y);
    Tone();
    if (key != KeyEnter) continue;
    if (RemovePointAt(x, y, Curve.PointCount)) {
      --Curve.PointCount;
    } else if (Curve.PointCount == MaxUserPoints) {
      RefuseFullTable();
    } else {
      SetFillStyle(SolidFill, ClrYellow);
      Bar(ScaleX(x) - 3, ScaleY(y) - 3, ScaleX(x) + 1, ScaleY(y) + 1);
      UserPoints[Curve.PointCount++] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
  } while (key != KeyEsc && key != 'C');
  RestoreBackground();
}

}  // namespace

void VaryDistance() {
  Curve.RulerY = static_cast<int16_t>(ScaleY(45));
  Curve.PointCount = 0;
  ClearDevice();
  ForgetBackgrounds();
  DrawTextBox(1, 2, "FAIRE VARIER LA DISTANCE RUCHE-FLEUR", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  PutScreenImage(1, ScaleY(117), TerrainImage);
  // The small hive stands on the ruler beside the flower (RulerY is already a screen row).
  PutImage(ScaleX(76), Curve.RulerY - 9, Glyphs[34], NormalPut);
  DrawRuler();
  DrawGraph();

  // On CGA's 320 columns these lines would run over the graph and its labels: broken shorter, they
  // stand over the comb picture alone, clear of the labels from 10 on (x 128).
  const bool cga = GraphDriver == CGA;
  const PanelText rulerKeys =
      cga ? MakePanelText({"Les flèches"_cp, "pour déplacer"_cp, "la fleur.", "ENTREE pour", "voir danser", "(P) pour",
                           "placer un", "point", "(S) pour avoir", "la suite", "(ESC) pour", "QUITTER"})
          : MakePanelText({"Les flèches pour"_cp, "déplacer la fleur."_cp, "ENTREE pour voir danser",
                           "(P) pour placer un point", "(S) pour avoir la suite", "(ESC) pour QUITTER"});
  while (true) {
    ShowInfoPanel(rulerKeys, cga ? 1 : 10, cga ? 116 : 230, ClrBlue);
    int x = Curve.FlowerX, y = Curve.FlowerY;
    const uint8_t key = PointAt(x, y, {.step = ScaleX(8), .xMin = 80, .xMax = 568, .yMin = y, .yMax = y,
                                       .wait = PointerWait, .image = Glyphs[32]});
    Curve.FlowerX = static_cast<int16_t>(x);
    RestoreBackground();
    if (key == KeyEnter) ShowDance();
    else if (key == 'P') PlacePoints();
    else if (key == 'S') CompareWithCurve(Curve.PointCount);
    else if (key != KeyEsc) continue;

    // The questions to leave or go on: on CGA over the title and the ruler, which they do not talk
    // about, rather than over the graph.
    const int askY = cga ? 0 : 230;
    if (key == KeyEsc && AskConfirm(QuitConfirmText(), 10, askY)) break;
    if (key == 'S' &&
        AskConfirm(MakePanelText({"Pour avoir  ", "l'exercice sur ", "la courbe, confirmez ", "avec la touche O  "}),
                   10, askY)) {
      ReadCurve();
      break;
    }
  }
  StopOnS = 0;
}

// "Observer leur comportement": a scout leaves the hive alone for a patch of flowers and comes back;
// soon after, a crowd of foragers flies straight to the same place. Then the questionnaire OBSSOC.QCM.
#include "behaviour.h"

#include <string>

#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "crt.h"
#include "display_setup.h"
#include "dos.h"
#include "flights.h"
#include "graph.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"
#include "runner_start.h"
#include "sociale_files.h"
#include "sociale_state.h"
#include "text_boxes.h"

namespace {

// Both flight files hold their record here, after a header of the package's own.
constexpr uint16_t FieldRecordOffset = 139;
// The crowd: seven bees of five legs; the scout: one bee of at most 25.
constexpr uint32_t CrowdFileBytes = FieldRecordOffset + 2 + 13 * 5 * 7 + 4;
constexpr uint32_t ScoutFileBytes = FieldRecordOffset + 2 + 13 + 4;

struct FieldPlace {
  int x0, y0;
  double fx, fy;
};

void Tone() {
  Sound(1000);
  Delay(2);
  NoSound();
}

// One of the flight files, with a clear stop when it is missing or cut short.
void LoadFlights(std::string_view name, uint32_t bytes) {
  RequireDataFile(DataPath.str() + std::string(name), name, bytes);
  LoadPathFile(name);
}

// The commentary above the field, its background saved.
void ShowCommentary(std::initializer_list<std::string_view> lines, int y) {
  RunPanel(MakePanelText(lines),
           {.x = 0, .y = y, .titleClr = ClrYellow, .itemClr = ClrYellow, .fillClr = ClrBlue, .saveBg = true});
}

// The field of the crowd's record: plain marks at the patch its bees visit, then twice 28 flowers of
// the seven kinds at random places round the hive.
void DrawMeadow(const FieldPlace& f) {
  LoadFlights("toute.bin", CrowdFileBytes);
  ParsePaths();
  PreparePaths(f.x0, f.y0, f.fx, f.fy);
  DrawField(f.x0, f.y0, f.fx, f.fy, true);
  for (int times = 0; times < 2; ++times) {
    for (int b = 0; b < BeeCount; ++b)
      for (int j = 0; j <= 4; ++j) {
        Waypoints[b][j].x = static_cast<uint16_t>(Random(309) + 10);
        Waypoints[b][j].y = static_cast<uint16_t>(Random(185));
      }
    PreparePaths(f.x0, f.y0, f.fx, f.fy);
    DrawField(f.x0, f.y0, f.fx, f.fy, false);
  }
}

}  // namespace

void ObserveBehaviour() {
  ClearDevice();
  ForgetBackgrounds();
  KeepSingleSpacing = 1;
  DrawTextBox(285, 2, "OBSERVER LE COMPORTEMENT", ClrYellow, ClrMagenta, ClrLightCyan, true, true);
  FirstBeeAtOnce = false;
  // The flights take the place of the dances in PathBuffer; the menu loads them again.
  DancesLoaded = false;
  PathOffset = FieldRecordOffset;
  Tone();
  FlightDelay = 8;
  const FieldPlace field = {ScaleX(80), ScaleY(40), 1.5 * XScale, 1.5 * YScale};
  DrawMeadow(field);
  LoadFlights("un.bin", ScoutFileBytes);

  if (FirstObservation) {
    // The scout's first tour is shown whole: the key that starts it waits in the buffer and ends the
    // show when she is back.
    RunPanel(MakePanelText({"Vous allez avoir à observer"_cp, "le comportement d'abeilles", "et vous n'aurez plus la main",
                            "pendant quelques secondes.", "  ", "(Une touche pour poursuivre) "}),
             {.x = 100, .y = 100, .titleClr = ClrYellow, .itemClr = ClrYellow, .fillClr = ClrBlue, .saveBg = true});
    while (!KeyPressed()) {
    }
    RestoreBackground();
    KeyStop = false;
  }

  SetFlightDelay(8.0);
  ShowCommentary({"Une abeille part butiner.."}, 17);
  PlayFlights({.pause = 8, .useDelay = true, .x0 = field.x0, .y0 = field.y0, .fx = field.fx, .fy = field.fy});
  RestoreBackground();

  LoadFlights("toute.bin", CrowdFileBytes);
  SetFlightDelay(50.0);
  // On CGA the field starts right under the title: there the commentary stands where the scout's did,
  // over the field's top left corner, instead of over the title's first word.
  ShowCommentary({"Et bientôt..."_cp, "(touche)-cesser"}, GraphDriver == CGA ? 17 : 8);
  Delay(static_cast<uint32_t>(Round(SpeedFactor * 1000)));
  FlushKeys();
  KeyStop = true;
  PlayFlights({.pause = 15, .useDelay = true, .x0 = field.x0, .y0 = field.y0, .fx = field.fx, .fy = field.fy});
  RestoreBackground();
  FlushKeys();

  if (AskConfirm(MakePanelText({"Pour avoir ", "le Q.C.M. ", "confirmez avec", "la touche O  "}), 100, 100)) {
    FlushKeys();
    RunExercise("OBSSOC.QCM");
  }
  FirstBeeAtOnce = true;
  FirstObservation = false;
  KeepSingleSpacing = 0;
}

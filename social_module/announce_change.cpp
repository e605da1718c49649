// Announced changes of the hour and of the terrain's orientation.
#include "announce_change.h"

#include <cstdlib>

#include "cp437.h"
#include "crt.h"
#include "dos.h"
#include "info_panel.h"
#include "kit_state.h"
#include "panel_text.h"
#include "terrain.h"

void AnnounceChange(uint8_t trial) {
  // Trial 0 passes this test too. Multiples of 4 never meet the orientation trials, which leave
  // remainder 2, so one call announces at most one change.
  if (trial % 4 == 0) {
    Sound(1000);
    Delay(2);
    NoSound();
    ShowNoticePanel(MakePanelText({"Attention au", "changement d'heure", "de la journée!"_cp,
                                   "(Une touche quelconque", "pour poursuivre.)"}),
                    HiveX - 100, 18, ClrRed);
    int hour;
    // Random(15) gives 0 to 14, hence 6 to 20. With the hour at 12, draws of 11, 12 and 13 are
    // rejected and repeated.
    do hour = Random(15) + 6;
    while (std::abs(hour - DanceState.Hour) < 2);
    DanceState.Hour = static_cast<uint8_t>(hour);
    DrawCompass(DanceState.Orientation);
    PlaceSun(DanceState.Orientation, DanceState.Hour);
  }
  // The first test keeps trial 2 out, since (2 - 2) % 4 is also 0.
  if (trial > 2 && (trial - 2) % 4 == 0) {
    ShowNoticePanel(MakePanelText({"Attention au", "changement d'orientation", "du terrain!",
                                   "(Une touche quelconque", "pour poursuivre.)"}),
                    HiveX - 100, 18, ClrRed);
    char letter;
    do letter = Compass[Random(4)];
    while (letter == DanceState.Orientation);
    DanceState.Orientation = letter;
    DrawCompass(DanceState.Orientation);
    // The sun's place depends on orientation as well as hour, so it is redrawn though the hour
    // stands.
    PlaceSun(DanceState.Orientation, DanceState.Hour);
  }
}

// The success screen: the rate on the bottom line and a key to leave.
#include "success.h"

#include <string>

#include "cp437.h"
#include "crt.h"
#include "screen_services.h"

int SuccessRate = 0;

int RoundedPercent(int part, int whole) {
  return (200 * part + whole) / (2 * whole);
}

void ShowSuccess() {
  static constexpr std::string_view Leave = "     (touche)-quitter     ";
  GotoXY(1, 25);
  DelLine();
  Write(std::string("Réussite "_cp) + std::to_string(SuccessRate) + "% ");
  SetColours(RunnerColours.HighText, RunnerColours.PromptBack);
  PutText(26, 25, Leave);
  SetKeyZones(Leave, 26, 25);
  WaitKeyOrZone();
}

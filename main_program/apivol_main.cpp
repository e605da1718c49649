// APIVOL, the main program of the package: start-up, title screen, main menu, and the closing line
// that sends the user on to sociale.
#include "apivol_state.h"
#include "cp437.h"
#include "crt.h"
#include "graph.h"
#include "kit_state.h"
#include "main_menu.h"
#include "program.h"
#include "start_up.h"
#include "title_screen.h"

namespace {

void Body() {
  StartApivol();
  if (QuitRequested) return;
  ShowWriteProtectWarning();
  RunMainMenu();
  CloseGraph();
  if (InputText.view() == "S") {
    Write("Faites:SOCIALE+<ENTREE>");
    Write(ConfigRecord[CfgInstallKind] == '3' ? " dans le répertoire APIVO."_cp : "au niveau de la disquette 2."_cp);
    WriteLn();
  }
  ReleaseTitleImage();
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "APIVOL", Body); }

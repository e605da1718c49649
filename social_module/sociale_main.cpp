// sociale, the social-life module: the dance of the scout and its exercises. Started by adapte with
// the data directory and "A" it only calibrates the animation timing and writes the launcher.
#include "calibration.h"
#include "launcher.h"
#include "program.h"
#include "social_menu.h"
#include "sociale_start.h"
#include "sociale_state.h"
#include "timing.h"

namespace {

void Body() {
  MeasureSpeed();
  TakeSocialeArguments();
  InitSociale();
  CheckCalibration();
  if (CalibrationRun) {
    WriteLauncher();
    // Only adapte's run (the mode A) ends there. A calibration that a pending '#' asked for at an
    // ordinary start (from the user, or from APIVOL, which keeps its screen in graphics) goes on to
    // the module, in graphics again.
    if (ModeArgument.view().find('A') != std::string_view::npos) return;
    ResumeAfterCalibration();
  }
  RunSocialMenu();
  ReleaseScreenImage(TerrainImage);
  ReleaseScreenImage(DanceChartImage);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "sociale", Body); }

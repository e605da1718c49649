/*
 * Both switches share one helper that changes the mode, records it in GraphMode and reruns
 * SetupDisplay, on CGA alone.
 */
#include "two_colour_screen.h"

#include "display_setup.h"
#include "graph.h"
#include "kit_state.h"

namespace {
void UseCgaMode(int16_t mode) {
  if (GraphDriver != CGA) return;
  SetGraphMode(mode);
  GraphMode = mode;
  SetupDisplay();
}
}  // namespace

void EnterTwoColourScreen() { UseCgaMode(CGAHi); }
void LeaveTwoColourScreen() { UseCgaMode(CGAC1); }

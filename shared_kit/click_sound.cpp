/*
 * Sounds 1000 Hz for two milliseconds, holding up the caller meanwhile.
 */
#include "click_sound.h"

#include "crt.h"

void ClickSound() {
  Sound(1000);
  Delay(2);
  NoSound();
}

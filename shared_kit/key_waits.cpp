// Key and click waits.
#include "key_waits.h"

#include "crt.h"
#include "kit_state.h"
#include "mouse_access.h"

void FlushKeys() {
  while (KeyPressed()) ReadKey();
}

void WaitKeyOrClick(bool keepTyped) {
  if (!keepTyped) FlushKeys();
  MouseBX = 0;
  do MouseFunction(MouseRead);
  while (!KeyPressed() && MouseBX == 0);
  // A button wins over a waiting key, which stays unread; MouseBX 3 gives 13.
  if (MouseBX == 0) LastKey = static_cast<uint8_t>(ReadKey());
  else LastKey = (MouseBX & 1) ? 13 : 27;
  // A button still down would also answer the next wait.
  WaitButtonsReleased();
}

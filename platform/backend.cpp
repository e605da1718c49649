// The host side of the machine: nothing at all when headless (first version).
#include <sys/wait.h>

#include "hooks.h"

namespace mach {

void BackendStart() {}
void BackendPump() {}
void BackendWaitChild(int pid, int& status) {
  while (waitpid(pid, &status, 0) < 0) {
  }
}
void BackendStop() {}
bool BackendIsWindow() { return false; }
void SpeakerChanged() {}

}  // namespace mach

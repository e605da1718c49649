// The page's input into the machine (web_input.cpp).
#pragma once

namespace mach::web {

// Takes the keys, pointer moves and buttons that the page queued since the last call.
void TakeInput();

}  // namespace mach::web

// The page's input into the machine (web_input.cpp).
#pragma once

namespace mach::web {

// Takes the keys, pointer moves and buttons that the page queued since the last call.
void TakeInput();

// --- web_pace.cpp: the page's pause and fast forward onto the machine's clock.
void FollowPagePace();

}  // namespace mach::web

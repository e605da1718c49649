// The short click that acknowledges a mouse answer or refuses an edit.
#pragma once

void ClickSound();

// The graduated plan of "Indiquer une position" and the blinking verdict of the sentence exercises.
#pragma once
#include <string_view>

#include "text_boxes.h"

// Twelve rings round the hive, one a kilometre (every fifth in white), the East-West and North-South
// axes, the hive, and the labels "Nord", "Est" and "Gradué en km". The rings are RingPixels apart
// across (the height corrected by Aspect): a flower's distance from the hive in such pixels, divided
// by RingPixels, is its distance in kilometres.
constexpr int RingPixels = 13;
void DrawPlan();
// True when the screen area touches one of the plan's labels.
bool OnPlanLabel(const BoxArea& area);
// Blinks `text` four times at the verdict place (design x, y), then puts back what was under it; with
// waitKey the fourth showing stays until a key or a click.
void FlashMessage(std::string_view text, bool waitKey, int x, int y);
// The screen area that FlashMessage(text, ..., x, y) covers while it blinks.
BoxArea FlashArea(std::string_view text, int x, int y);

// The yes/no question panel and the standard confirmation texts of the modules.
#pragma once

#include "panel_text.h"

// Shows the question at design position x, y (red when its title is 0xE3 + "Pour QUITTER", blue
// instead where it opens on red, else magenta) and takes one key or click: true for 'O' (or a click on the answer place); any other
// answer is no and sets ConfirmDeclined.
bool AskConfirm(const PanelText& text, int x, int y);

// 0xE3 + "Pour QUITTER" / "veuillez confirmer" / "en pressant sur" / "la touche O" (red panel).
PanelText QuitConfirmText();
// "Pour avoir la SUITE" / "veuillez confirmer" / "en pressant sur" / "la touche O".
PanelText ContinueConfirmText();
// "Pour une nouvelle " / "tentative frappez " / "la touche O  ".
PanelText RetryConfirmText();

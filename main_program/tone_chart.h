// The chart of the tone experiment: sixteen squares of grey tones made by the fill patterns, one of
// which (the third of the third row) shows the colour offered to the bees; with its title and menu.
#pragma once
#include <cstdint>
#include <string>

#include "panel_text.h"
#include "pstring.h"
#include "scenes.h"  // OfferedSquare

// What one visit of the experiment holds.
struct ToneVisit {
  PString<5> trained;  // "bleu ", "jaune" or "rouge"; empty until a training item is chosen
  PString<5> tested;   // the colour offered, "gris " included; emptied whenever the chart is drawn
  uint8_t classified = 0;  // the classification of training acts has been run
  int menuX = 0, menuY = 0;
  PanelText menu;          // the working copy of the tone menu
};
extern ToneVisit Tones;

// The trained colour as a sentence names it: "bleu", "jaune" or "rouge", without the blank that pads
// it to five letters.
std::string TrainedColour();

// A two-colour display (CGA or a driver above 4), on which the colours are written out.
bool MonochromeDisplay();

// Clears the screen and draws the title, the sixteen squares in white tones and the menu.
void ShowToneChart();
// Square Index (0..15, four a row) in its fill pattern and the colour; on a two-colour display,
// unless plain, the tested colour's name is written on it.
void DrawToneSquare(int index, uint8_t colour, bool plain);

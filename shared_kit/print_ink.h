// Which pixels of a colour screen a one-colour printer inks, so that the paper shows what the screen
// shows: the black screen is the white paper, lines and letters are solid ink, and a filled area is a
// light tint under solid marks, so that a text on a box reads as the text, not as a black bar.
#pragma once
#include <cstdint>
#include <vector>

// One pixel's colour a byte, row by row; colour 0 is the screen's black. The answer has a byte a
// pixel: 1 ink, 0 paper.
//
// A pixel stands on a filled area when, in the 17 x 9 pixels round it, the most frequent colour but
// black covers more than three quarters of them, or more than a quarter and more than black while a
// third colour lies there too (the letters of a box): a text line's box counts as filled, letters on
// black do not, however close they stand.
// A pixel of the fill's own colour is tinted (one dot in eight, none beside a solid dot), or solid at the edge of the area
// where it meets the black screen; every other pixel on a fill is a mark and solid, a black letter on
// a box as well; away from fills every colour but black is solid.
std::vector<uint8_t> InkOf(const std::vector<uint8_t>& colours, int width, int height);

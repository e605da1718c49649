// "LECTURE D'UNE COURBE": the reading of the curve that follows the distance graph.
#pragma once

// Ten questions read off the curve, five from the distance to the turns and five from the turns to
// the distance, each right within 30 %; then the offer of the fill-in text INTCOURB.EXO.
void ReadCurve();

// "CLASSEZ CES ACTES DE DRESSAGE": before the first training to a colour, the pupil puts the acts of
// a colour training in order; each correction comments on the training acts found in his sequence.
#pragma once

// Runs the exercise until a perfect sequence or a confirmed quit, then draws the tone chart again.
// Whatever the outcome, the bees count as trained to the colour chosen.
void RunClassifyActs();

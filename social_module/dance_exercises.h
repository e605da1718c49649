// The three exercises on the dance itself.
#pragma once

// "Changer la position": the pupil places a flower, changes the hour and the orientation, and
// watches the dance that a scout would perform for it.
void ChangePosition();
// "Danser pour informer": a flower is shown; which of the sixteen dances of the chart tells it?
void DanceToInform();
// "Retrouver la fleur": a dance is played; the pupil puts the flower where it points.
void FindTheFlower();

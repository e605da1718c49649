// The module "Morphologie anatomie": the labelled drawings of the bee's organs.
#pragma once

// Runs the module and returns to the main menu when the pupil leaves it.
void RunMorphology();

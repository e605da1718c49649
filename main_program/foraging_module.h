// The module "Observer butiner": recorded foragers, the pupil's own foraging and its questionnaire.
#pragma once

// Runs the module and returns to the main menu when the pupil leaves it.
void RunForagingModule();

// "Expérimenter sur les tons": training to a colour, the chart of grey tones, and the classification
// of training acts.
#pragma once

// Runs the experiment and returns to the sight module's menu.
void RunToneExperiment();

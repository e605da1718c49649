// The questionnaire run: questions, propositions ticked true or false, correction and comments.
#pragma once

#include "exercise_format.h"

// Runs the questionnaire in ExerciseText from ReadPos; leaves its last decision in QuizKey and sets
// SuccessRate.
void RunQuestionnaire();

// Writes a text word by word on a question screen (mode 'T' question, 'R' proposition, 'B' comment
// on a right answer, 'F' comment on a wrong one).
void FlowText(int index, const RunnerText& text, char mode);

// The correction prompt; true for 'C' and 'Q' (and 'R' when the questionnaire offers the replay).
bool AskCorrection(int column, int row, bool centred);

// The sentence exercises: not built yet.
#include "sentence_exercise.h"

void SentenceExercise(std::string_view mode) {}

// The exercise file in memory: its bytes followed by ' ' and '@'.
#pragma once
#include <cstdint>
#include <string_view>

constexpr int ExerciseBufferSize = 10000;
constexpr int MaxExerciseBytes = 4000;

// 1-based: ExerciseText[1] .. ExerciseText[TextLength]; ExerciseText[TextLength] is the added '@'.
extern uint8_t ExerciseText[ExerciseBufferSize + 1];
extern int TextLength;
extern int ReadPos;

// Reads DataPath + name (read-only, at most 4000 bytes).
void LoadExercise(std::string_view name);

// "Indiquer une position" ("POS") and "Conclure" ("SOC"): sentences built from fragment menus.
#pragma once
#include <string_view>

void SentenceExercise(std::string_view mode);

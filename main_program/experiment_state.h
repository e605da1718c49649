// What the experiments menu, the experiment modules and the four-box test pass between them.
#pragma once
#include <cstdint>
#include <string_view>

#include "pstring.h"

// 1 while the trained bees still have their antennae: set before each experiment module and before
// each step of the ablation module; the bench cuts them and brings fresh trained bees.
extern uint8_t AntennaeIntact;
// "EX" during the ablation experiment, "CH" during the shock test, empty otherwise.
extern PString<2> AblationContext;
// The number of the blue paper on the bench: 2 in the sight module and for the shock test, 10 (no
// paper at all) for the ablation checks.
extern uint8_t TrainedNumber;

// The first line of the bench's instruction panel, "Voici quatre boîtes " or "Voici quatre papiers".
extern PString<30> ContainerLine;
// Puts the first 8 characters of `word` ("papiers" or "boîtes ", seven characters in code page 437)
// in place of characters 14 to 21 of that line; the line keeps its length of 20.
void SetContainerWord(std::string_view word);

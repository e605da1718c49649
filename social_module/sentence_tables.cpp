// The fragments, accepted sentences, compared values and demonstrations of the sentence exercises.
#include "sentence_tables.h"

#include "cp437.h"

namespace {

// "INDIQUER UNE POSITION": the flower's place from the hive by coordinates, or by an angle and a
// distance; fragments 2, 3, 4 and 8 take a number.
const Fragment PositionFragments[] = {
    {"la fleur ", 'A', false},         {"l'abscisse ", 'B', true},   {"l'ordonnée "_cp, 'C', true},
    {"fait un angle de ", 'D', true},  {"avec ", 'H', false},        {"est à "_cp, 'F', false},
    {"et à "_cp, 'G', false},          {"une distance de ", 'E', true}, {"et se trouve à "_cp, 'G', false},
    {"la direction de ", 'L', false},  {"degrés "_cp, 'I', false},   {"km ", 'J', false},
    {"et ", 'K', false},               {"l'Est ", 'M', false},       {"le Nord ", 'N', false},
};

const std::string_view PositionSets[] = {
    // 1: abscissa and ordinate
    "*AFBGC*AFCGB*AFBJGC*AFBGCJ*AFCJGB*AFCGBJ*",
    // 2: angle from the East and distance
    "*LADIHBGEJ*LADIHMGEJ*LADIHMKFEJ*ADIHBGEJ*ADIHLMGEJ*ADIHMGEJ*ADIHMKFEJ*AFEJKDIHB*AFEJKDIHM*",
    // 3: angle from the North and distance
    "*LADIHCGEJ*LADIHNGEJ*LADIHNKFEJ*ADIHCGEJ*ADIHNGEJ*ADIHNKFEJ*AFEJKDIHC*AFEJKDIHN*",
    // 4: angle from the East and ordinate
    "*LADIHBGCJ*ADIHBGCJ*LADIHBGC*ADIHBGC*LADIHMGCJ*ADIHMGCJ*LADIHMGC*ADIHMGC*ADIHLMGC*AFCKDIHM*AFCKDIHB*",
    // 5: angle from the North and abscissa
    "*LADIHCGBJ*ADIHCGBJ*LADIHCGB*ADIHCGB*LADIHNGBJ*ADIHNGBJ*LADIHNGB*ADIHNGB*AFBKDIHC*AFBKDIHN*",
    // 6: angle from the East and abscissa
    "*LADIHMGBJ*ADIHMGBJ*LADIHMGB*ADIHMGB*ADIHLMGB*AFBKDIHM*",
    // 7: angle from the North and ordinate
    "*LADIHNGC*ADIHNGC*LADIHNGCJ*ADIHNGCJ*AFCKDIHN*",
};

const ComparedValue PositionCompared[][2] = {
    {{2, Abscissa, 1}, {3, Ordinate, 1}},      {{4, AngleFromEast, 40}, {8, FlowerDistance, 1}},
    {{4, AngleFromNorth, 40}, {8, FlowerDistance, 1}}, {{3, Ordinate, 1}, {4, AngleFromEast, 40}},
    {{2, Abscissa, 1}, {4, AngleFromNorth, 40}}, {{2, Abscissa, 1}, {4, AngleFromEast, 40}},
    {{3, Ordinate, 1}, {4, AngleFromNorth, 40}},
};

// E = ENTREE, B = down, H = up; a digit n before a key repeats it n times.
const std::string_view PositionScripts[] = {
    "E5BE4HE5BE4HE",               // A F B G C
    "9BE9HE3BE7BE6HE9BE5HEHE4BE",  // L A D I H M G E J
    "9BE9HE3BE7BE6HE9BE5HEHE4BE",  // L A D I H M G E J
    "9BE9HE3BE7BE6HE9BE5HE6HE",    // L A D I H M G C
    "9BE9HE3BE7BE6HE9BE5HE6HE",    // L A D I H M G C
    "9BE9HE3BE7BE6HE9BE5HE7HE",    // L A D I H M G B
    "9BE9HE3BE7BE6HE9BE5HE6HE",    // L A D I H M G C
};

// "CONCLURE SUR LA VIE SOCIALE": the rule of the dance.
const Fragment ConclusionFragments[] = {
    {"l'angle que fait ", 'A', false},          {"avec ", 'B', false},
    {"la direction de la fleur ", 'c', false},  {"est le même que "_cp, 'D', false},
    {"l'axe de la danse ", 'e', false},         {"l'angle que fait ", 'A', false},
    {"la direction du soleil ", 'C', false},    {"avec ", 'B', false},
    {"le haut du rayon ", 'E', false},          {"n'est pas le même que "_cp, 'F', false},
    {"semblable(s) à "_cp, 'H', false},         {"fait un angle avec ", 'G', false},
    {"et ", 'B', false},                        {"font un angle ", 'I', false},
};

// The flower goes with the sun and the dance's axis with the top of the comb, in the same order on
// both sides of the comparison.
const std::string_view ConclusionSets[] = {
    "*AcBCDAeBE*ACBcDAEBe*AeBEDAcBC*AEBeDACBc*cGCHAeBE*CGcHAEBe*eGEHAcBC*EGeHACBc*cBCIHAeBE*CBcIHAEBe*"
    "eBEIHAcBC*EBeIHACBc*",
};

const std::string_view ConclusionScripts[] = {
    "E4BE3HE7BE5HE2BE3HE5BEHE",  // A e B E D A c B C
};

}  // namespace

const SentenceMode PositionMode = {"POS", "INDIQUER UNE POSITION", 15, PositionFragments, 7, PositionSets, "",
                                   PositionCompared, PositionScripts};
const SentenceMode ConclusionMode = {"SOC",
                                     "CONCLURE SUR LA VIE SOCIALE",
                                     14,
                                     ConclusionFragments,
                                     1,
                                     ConclusionSets,
                                     "*ACBCDAEBE*AEBEDACBC*CGCHAEBE*EGEHACBC*CBCIHAEBE*EBEIHACBC*",
                                     nullptr,
                                     ConclusionScripts};

const SentenceMode& ModeNamed(std::string_view name) { return name == "POS" ? PositionMode : ConclusionMode; }

std::string_view ExpectedName(ExpectedValue v) {
  switch (v) {
    case Abscissa: return "'abscisse";
    case Ordinate: return "'ordonnée"_cp;
    case AngleFromEast:
    case AngleFromNorth: return "'angle";
    default: return "e distance";
  }
}

// The sentences of the training simulation: words chosen from the word menu ("je mets", "le miel",
// "dans la boîte"...), the rules that refuse a word, and what a complete sentence does to the baits.
#pragma once
#include <cstdint>

#include "pstring.h"

// Items of the word menu.
constexpr uint8_t WordPut = 1, WordRemove = 2, WordHoney = 3, WordRose = 4, WordSugar = 5, WordInBox = 6,
                  WordOutside = 7, WordRelease = 8, WordUndo = 9, WordQuit = 10;
constexpr int MaxWords = 14;

// The letter each item adds to the sentence: item k gives character k.
constexpr const char* WordLetters = "meMRSDH***";

struct Sentence {
  PString<MaxWords + 1> letters;  // one letter a word chosen so far
  int16_t n = 1;                  // index of the next word
  uint8_t words[MaxWords + 2] = {};
  int16_t wordX[MaxWords + 2] = {}, wordY[MaxWords + 2] = {};  // screen place of each word
  uint8_t Putting = 0;            // "je mets" has been chosen
  uint8_t Removing = 0;           // "j'enlève" has been chosen
};

// Whether the word of menu item `choice`, chosen with `key`, is refused: not chosen with ENTREE, not
// a word, a fifteenth word, the same word twice in a row, a sentence that does not begin with a verb,
// two verbs, a place before an object, or taking away when there is no bait.
bool WordRefused(const Sentence& s, uint8_t choice, uint8_t key);
// Whether the sentence is complete once the accepted word `choice` has been added to it: "je mets"
// ends with its place, "j'enlève" with its object.
bool SentenceComplete(const Sentence& s, uint8_t choice);
// What the complete sentence does to BaitState: the objects put in the box or outside it (each
// replacing where it stood before), or the object taken away; BaitState ends in the order rose,
// honey, sugar, one code an object.
void ApplySentence(const Sentence& s);

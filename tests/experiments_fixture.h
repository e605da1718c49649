// Running APIVOL headless into its experiments: the script lines that reach a module and a step, the
// bench's menu worked item by item, and a data directory in which the exercise runner is the test
// child, so that a text step shows in the trace which file it hands over and comes straight back.
#pragma once
#include <string>
#include <vector>

#include "apivol_fixture.h"

namespace experimentstest {

// From the title screen to the experiments menu (the '$' key there counts the bees as trained).
std::string ToExperiments(bool trained);
// From the experiments menu into module m (1 smell, 2 sight, 3 smell/vision, 4 ablation).
std::string IntoModule(int m);
// From a module's menu (selection on item 1) into step s.
std::string IntoStep(int s);

// A host directory holding what APIVOL needs from the installation directory, with the test child
// dos_child as tutorat3.
std::string DataDirWithChildRunner();

// The bench, worked through its menu: each call writes the keys that choose an item from where the
// selection stands, and the answer to its question.
struct Bench {
  int releaseItem = 5;  // 6 in the smell or sight mode
  int selection = 1;
  std::string script;

  explicit Bench(int release = 5);
  Bench& Item(int item);                     // move to the item and choose it
  Bench& Answer(const char* question, int number);
  Bench& Place(int number);                  // item 1 and its number
  Bench& PlaceOnBlue();                      // item 1 on the papers: no question
  Bench& TakeAway();                         // item 2
  Bench& Move(int from, int to);             // item 3: the box carrying `from` where `to` stands
  Bench& NewBox(int number);                 // item 4
  Bench& Paint(int number);                  // item 5 of the smell or sight mode
  Bench& Release();                          // the bees go, a key stops them at once
  Bench& Antennae();                         // item 7
  Bench& Leave();                            // ESC and the quit question answered O
};

// The flight files that the run read after the start (the title's own flights left out), in order.
std::vector<std::string> FlightsPlayed(const harness::Run& run);

}  // namespace experimentstest

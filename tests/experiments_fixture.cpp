// Script lines and directories for the experiment tests.
#include "experiments_fixture.h"

#include <filesystem>

namespace experimentstest {

namespace {
// A count of zero gives an empty string, so choosing the item already selected adds no arrow keys.
std::string Keys(const char* key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += std::string("key ") + key + "\n";
  return s;
}
}  // namespace

// Each "until" holds the script back until its text is on the screen, so later keys are not sent
// to the screen before it.
std::string ToExperiments(bool trained) {
  return apivoltest::ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\n" + (trained ? "key $\n" : "");
}

// The selection starts on item 1, so module 3 takes two DOWN keys and then ENTER.
std::string IntoModule(int m) { return Keys("DOWN", m - 1) + "key ENTER\nuntil QUITTER L'EXPERIENCE\n"; }

std::string IntoStep(int s) { return Keys("DOWN", s - 1) + "key ENTER\n"; }

std::string DataDirWithChildRunner() {
  namespace fs = std::filesystem;
  const std::string dir = harness::TempDir("experiments");
  for (const auto& f : fs::directory_iterator(APIVO_DIR)) {
    const std::string name = f.path().filename().string();
    if (f.is_regular_file() && (name.ends_with(".bin") || name.ends_with(".dat")))
      fs::copy_file(f.path(), dir + "/" + name);
  }
  fs::copy_file(harness::TestProgram("dos_child"), dir + "/tutorat3");
  return dir;
}

// The bench starts on its instruction panel; a key takes it away and the menu waits.
Bench::Bench(int release) : releaseItem(release), script("until poursuivre\nkey SPACE\nuntil Abandon\n") {}

// The selection kept here must match the one on the screen, since the keys are counted from it.
// From 1, Item(3) writes two DOWN; Item(2) after that writes one UP; the same item again writes
// ENTER alone.
Bench& Bench::Item(int item) {
  script += item > selection ? Keys("DOWN", item - selection) : Keys("UP", selection - item);
  script += "key ENTER\n";
  selection = item;
  return *this;
}

// Waits for the question before sending the digit, so that the menu does not get it. Part of the
// question's text is enough.
Bench& Bench::Answer(const char* question, int number) {
  script += std::string("until ") + question + "\nkey " + std::to_string(number) + "\n";
  return *this;
}

Bench& Bench::Place(int number) { return Item(1).Answer("placer?", number); }
Bench& Bench::PlaceOnBlue() { return Item(1); }
Bench& Bench::TakeAway() { return Item(2); }
Bench& Bench::Move(int from, int to) { return Item(3).Answer("Qui porte", from).Answer("Vers quel", to); }
Bench& Bench::NewBox(int number) { return Item(4).Answer("A la place", number); }
Bench& Bench::Paint(int number) { return Item(5).Answer("peindre?", number); }

// After the flight the menu comes back with its first item selected, so the count restarts at 1.
// Without this the next Item would press the wrong number of arrows.
Bench& Bench::Release() {
  Item(releaseItem);
  script += "key SPACE\nuntil Abandon\n";
  selection = 1;
  return *this;
}

Bench& Bench::Antennae() {
  Item(7);
  script += "until Antennes\n";
  return *this;
}

// Leaves the selection as it was, because the bench is gone afterwards: a new visit needs a new
// Bench, which starts again at 1.
Bench& Bench::Leave() {
  script += "key ESC\nuntil la touche O\nkey O\n";
  return *this;
}

// Takes the traced file names in order, repeats included, and cuts each after its last separator
// of either kind; a name without one is kept whole. Failed opens are not filtered out.
std::vector<std::string> FlightsPlayed(const harness::Run& run) {
  std::vector<std::string> names;
  for (const auto& o : run.Events("open")) {
    const std::string& path = o.at(0);
    const size_t slash = path.find_last_of("\\/");
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // The extension is compared with its case, so a name ending in .BIN is not counted.
    if (name.ends_with(".bin") && name != "a7p5.bin" && name != "A7P5.bin" && name != "figabz.bin")
      names.push_back(name);
  }
  return names;
}

}  // namespace experimentstest

// The rules of the four-box bench.
#include "box_test_rules.h"

#include <algorithm>

#include "experiment_state.h"
#include "kit_state.h"

BenchMode BoxTestMode = BenchMode::TD;
uint8_t BaitAt[4] = {}, SmellAt[4] = {};
// NoPaint lies outside 1 to 4, so it equals no box number and PositionOf gives 0 for it.
uint8_t PaintedNumber = NoPaint, PaintTrained = 0, ColourTrained = 0, ColourReleases = 0, NewPaperPending = 0,
        AblationReleases = 0;

namespace {

bool IsBoxNumber(int n) { return n >= 1 && n <= 4; }

// Counts that only grow stay at their top instead of coming round to 0.
void CountOne(uint8_t& counter) {
  // A wrap to 0 would make long-trained bees answer like beginners, since ReleaseName tests these
  // counts with > 1 and > 0.
  if (counter < 255) ++counter;
}

}  // namespace

// AntennaeIntact and TrainedNumber are left alone; the modules and the bench's set-up give them
// their values.
void ResetBench(BenchMode mode) {
  BoxTestMode = mode;
  for (int i = 0; i < 4; ++i) {
    BoxNumbers[i] = static_cast<uint8_t>(i + 1);
    BaitAt[i] = 0;
    SmellAt[i] = 0;
  }
  PaintedNumber = NoPaint;
  PaintTrained = ColourTrained = ColourReleases = NewPaperPending = AblationReleases = 0;
}

int PositionOf(int number) {
  for (int i = 0; i < 4; ++i)
    if (BoxNumbers[i] == number) return i + 1;
  return 0;
}

// The number is checked before the old bait is cleared, so a refused number changes nothing.
// Clearing first keeps the bait at one position at most, while earlier smells remain.
void PlaceBait(int number) {
  if (!IsBoxNumber(number)) return;
  std::fill(BaitAt, BaitAt + 4, 0);
  const int p = PositionOf(number);
  if (p == 0) return;
  SmellAt[p - 1] = 1;
  BaitAt[p - 1] = 1;
}

void TakeBaitAway() { std::fill(BaitAt, BaitAt + 4, 0); }

// PaintedNumber needs no exchange: it names a number, not a position, so the paint moves with its
// box.
void ExchangeBoxes(int a, int b) {
  if (!IsBoxNumber(a) || !IsBoxNumber(b)) return;
  const int pa = PositionOf(a) - 1, pb = PositionOf(b) - 1;
  if (pa < 0 || pb < 0) return;
  std::swap(BoxNumbers[pa], BoxNumbers[pb]);
  std::swap(BaitAt[pa], BaitAt[pb]);
  std::swap(SmellAt[pa], SmellAt[pb]);
}

int ReplaceBox(int number) {
  if (!IsBoxNumber(number)) return 0;
  const int p = PositionOf(number);
  if (p == 0) return 0;
  // For bees trained to the blue paper the smell is kept and the request only noted; SwapAntennae
  // carries it out when fresh bees come.
  if (BoxTestMode == BenchMode::EV && ColourTrained) NewPaperPending = 1;
  else SmellAt[p - 1] = 0;
  BaitAt[p - 1] = 0;
  if (BoxTestMode == BenchMode::OV && number == PaintedNumber) PaintedNumber = NoPaint;
  return p;
}

void PaintBox(int number) {
  if (IsBoxNumber(number)) PaintedNumber = static_cast<uint8_t>(number);
}

// Cutting changes the flag alone, so the bees keep their training. The next call takes fresh bees
// and clears it.
void SwapAntennae() {
  if (AntennaeIntact == 1) {
    AntennaeIntact = 0;
    return;
  }
  if (NewPaperPending == 1) {
    for (int i = 0; i < 4; ++i)
      if (BaitAt[i] == 0) SmellAt[i] = 0;
    NewPaperPending = 0;
  }
  ColourTrained = ColourReleases = AblationReleases = 0;
  AntennaeIntact = 1;
}

// With the bait at 2 and smells at 1, 2 and 4 the name is R7214: the bait's position first, then
// the others from left to right.
std::string ComposeResultName() {
  std::string name = "R7";
  int bait = 0;
  for (int i = 0; i < 4; ++i)
    if (BaitAt[i] == 1) bait = i + 1;
  if (bait) name += static_cast<char>('0' + bait);
  for (int i = 0; i < 4; ++i)
    if (SmellAt[i] == 1 && BaitAt[i] == 0) name += static_cast<char>('0' + i + 1);
  return name;
}

std::string ReleaseName() {
  const BenchMode mode = BoxTestMode;
  // Food on the blue paper trains the bees to it, with or without their antennae: they see.
  if (mode == BenchMode::EV)
    for (int i = 0; i < 4; ++i)
      if (SmellAt[i] == 1 && BoxNumbers[i] == TrainedNumber) ColourTrained = 1;

  std::string name;
  if (mode == BenchMode::OV && PaintTrained == 1 && PaintedNumber != NoPaint) {
    // Bees trained to the painted box that smelled: they look for the paint.
    name = "R6";
    name += static_cast<char>('0' + PositionOf(PaintedNumber));
    for (int i = 0; i < 4; ++i)
      if (SmellAt[i] == 1) name += static_cast<char>('0' + i + 1);
  } else {
    name = ComposeResultName();
  }

  if (mode == BenchMode::OV) {
    int smelling = 0;
    for (int i = 0; i < 4; ++i)
      if (SmellAt[i] == 1) {
        ++smelling;
        if (BoxNumbers[i] == PaintedNumber) PaintTrained = 1;
      }
    if (smelling > 1) {
      PaintTrained = 0;
      name = ComposeResultName();
    }
  }

  if (mode == BenchMode::EV) {
    if (ColourTrained) {
      CountOne(ColourReleases);
      // From the second release on, the trained bees go straight to the blue paper.
      if (ColourReleases > 1 && name.size() >= 3) {
        name[1] = '6';
        name += name[2];
      }
    } else {
      name = "R7";
    }
  }

  if (mode == BenchMode::AA) {
    if (AntennaeIntact == 0) name = AblationReleases > 0 ? "hesit" : "R7";
    else if (name.size() >= 3 && name[2] >= '1' && name[2] <= '4') CountOne(AblationReleases);
  }

  // Only 'O' counts the bees as trained; any other byte (a zero, a letter left by an older set-up) is
  // untrained, as the set-up's options screen shows it.
  if ((mode == BenchMode::TD || mode == BenchMode::EXP) && ConfigRecord[CfgAlwaysTrained] != 'O') name = "R7";
  return name;
}

// The sentence exercises as tables, in process: every accepted sentence of both modes judged with
// right and wrong numbers, the pairs that are the wrong way round, the demonstrations, the numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "key_codes.h"
#include "kit_state.h"
#include "sentence_check.h"
#include "sentence_tables.h"

namespace {

// The entries of a set string "*A*B*".
std::vector<std::string> Entries(std::string_view set) {
  std::vector<std::string> out;
  size_t at = 1;
  while (at < set.size()) {
    const size_t end = set.find('*', at);
    out.emplace_back(set.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// The fragment numbers of a sentence written in letters (the first fragment of each letter not yet
// used; 'G' is fragments 7 and 9, 'B' in "SOC" fragments 2, 8 and 13).
std::vector<uint8_t> Fragments(const SentenceMode& m, const std::string& letters) {
  std::vector<uint8_t> chosen;
  std::vector<bool> used(m.fragmentCount + 1, false);
  for (char c : letters) {
    int item = 0;
    for (int i = 1; i <= m.fragmentCount && !item; ++i)
      if (!used[i] && m.fragments[i - 1].letter == c) item = i;
    EXPECT_NE(item, 0) << letters << " needs one more " << c;
    used[item] = true;
    chosen.push_back(static_cast<uint8_t>(item));
  }
  return chosen;
}

// A flower 3.1 km east and 2.4 km north of the hive, 38 degrees from the East, 4 km away.
FlowerPlace Flower() {
  FlowerPlace p{};
  p.value[Abscissa] = 31;
  p.value[Ordinate] = 24;
  p.value[AngleFromEast] = 380;
  p.value[AngleFromNorth] = 3080;
  p.value[FlowerDistance] = 40;
  return p;
}

// The numbers a pupil types after fragments 2, 3, 4 and 8 for that flower, the angle in the way the
// sentence measures it.
std::vector<double> Typed(bool fromNorth) {
  std::vector<double> t(MaxFragments + 1, std::numeric_limits<double>::quiet_NaN());
  t[2] = 3.1;
  t[3] = 2.4;
  t[4] = fromNorth ? 308 : 38;
  t[8] = 4;
  return t;
}

class Sentences : public ::testing::Test {
 protected:
  void SetUp() override {
    Aspect = 0.775;
    YScale = 1;
  }
};

TEST_F(Sentences, EveryPositionSentenceIsAcceptedWithItsNumbersAndRefusedWithoutThem) {
  const SentenceMode& m = PositionMode;
  for (int k = 1; k <= m.setCount; ++k) {
    // Sets 3, 5 and 7 measure the angle from the North.
    const bool north = k == 3 || k == 5 || k == 7;
    for (const std::string& entry : Entries(m.sets[k - 1])) {
      const std::vector<uint8_t> chosen = Fragments(m, entry);
      const std::string letters = SentenceLetters(m, chosen.data(), static_cast<int>(chosen.size()));
      ASSERT_EQ(letters, "*" + entry + "*");
      std::vector<double> typed = Typed(north);
      SentenceVerdict v = JudgeSentence(m, letters, typed.data(), Flower(), false);
      EXPECT_EQ(v.kind, SentenceVerdict::Right) << entry;
      EXPECT_EQ(v.set, k) << entry;
      EXPECT_EQ(v.final, k == 2 || k == 3) << entry;
      EXPECT_FALSE(v.counts) << entry;

      // Each of its two values wrong by more than the tolerance (a kilometre, 30 degrees), named.
      for (const ComparedValue& c : m.compared[k - 1]) {
        std::vector<double> wrong = Typed(north);
        wrong[c.fragment] += c.tolerance == 1 ? 1.0 : 30.0;
        v = JudgeSentence(m, letters, wrong.data(), Flower(), false);
        EXPECT_EQ(v.kind, SentenceVerdict::WrongValue) << entry;
        EXPECT_EQ(v.wrong, c.expected) << entry;
        EXPECT_TRUE(v.counts);
        EXPECT_EQ(v.scriptNumber, k);
      }
      // A number left out is never right.
      std::vector<double> missing = Typed(north);
      missing[m.compared[k - 1][1].fragment] = std::numeric_limits<double>::quiet_NaN();
      EXPECT_EQ(JudgeSentence(m, letters, missing.data(), Flower(), false).kind, SentenceVerdict::WrongValue);

      // Once a position by coordinates has been accepted, only an angle and a distance will do.
      v = JudgeSentence(m, letters, typed.data(), Flower(), true);
      EXPECT_EQ(v.kind, k == 2 || k == 3 ? SentenceVerdict::Right : SentenceVerdict::Incorrect) << entry;
    }
  }
}

TEST_F(Sentences, APositionSentenceOutsideTheSetsIsIncorrectAndPicksTheNearestDemonstration) {
  const SentenceMode& m = PositionMode;
  const std::vector<double> typed = Typed(false);
  struct Case {
    const char* letters;
    int script;
  };
  // By the first four letters: "la fleur est à l'abscisse" begins set 1, "la direction de la fleur fait"
  // set 2, "la fleur est à l'ordonnée et" set 4, "la fleur est à l'abscisse et" set 5.
  for (const Case& c : {Case{"*AFB*", 1}, Case{"*LADI*", 2}, Case{"*ADIHC*", 2}, Case{"*AFCKD*", 4},
                        Case{"*AFBKN*", 5}, Case{"*JK*", 1}, Case{"**", 1}}) {
    const SentenceVerdict v = JudgeSentence(m, c.letters, typed.data(), Flower(), false);
    EXPECT_EQ(v.kind, SentenceVerdict::Incorrect) << c.letters;
    EXPECT_TRUE(v.counts);
    EXPECT_EQ(v.scriptNumber, c.script) << c.letters;
  }
}

TEST_F(Sentences, ConclusionsPairTheFlowerWithTheSunAndTheDanceWithTheTopOfTheComb) {
  const SentenceMode& m = ConclusionMode;
  for (const std::string& entry : Entries(m.sets[0])) {
    const std::vector<uint8_t> chosen = Fragments(m, entry);
    const std::string letters = SentenceLetters(m, chosen.data(), static_cast<int>(chosen.size()));
    const SentenceVerdict v = JudgeSentence(m, letters, nullptr, {}, false);
    EXPECT_EQ(v.kind, SentenceVerdict::Right) << entry;
    EXPECT_TRUE(v.final);
  }
  // Flower before sun but top of the comb before the dance's axis: the fragments 1, 3, 2, 7, 4, 6, 9, 8, 5.
  const uint8_t reversed[] = {1, 3, 2, 7, 4, 6, 9, 8, 5};
  const std::string letters = SentenceLetters(m, reversed, 9);
  EXPECT_EQ(letters, "*AcBCDAEBe*");
  SentenceVerdict v = JudgeSentence(m, letters, nullptr, {}, false);
  EXPECT_EQ(v.kind, SentenceVerdict::ReviseAngle);
  EXPECT_FALSE(v.counts);
  for (const std::string& entry : Entries(m.wrongPairs)) {
    bool upperCaseOfARightOne = false;
    for (const std::string& right : Entries(m.sets[0])) {
      std::string up = right;
      for (char& c : up) c = static_cast<char>(UpCase(static_cast<uint8_t>(c)));
      upperCaseOfARightOne |= up == entry;
    }
    EXPECT_TRUE(upperCaseOfARightOne) << entry << " has the shape of a right sentence";
  }
  // "n'est pas le même que": wrong, and counted.
  const uint8_t denied[] = {1, 3, 2, 7, 10, 6, 5, 8, 9};
  v = JudgeSentence(m, SentenceLetters(m, denied, 9), nullptr, {}, false);
  EXPECT_EQ(v.kind, SentenceVerdict::Incorrect);
  EXPECT_TRUE(v.counts);
}

// Plays a demonstration's keys on a menu of `items` lines (title, fragments, MODIFIER, QUITTER) as the
// kit's menu does, from item 1; the fragments chosen with ENTREE.
std::vector<uint8_t> Played(const SentenceMode& m, std::string_view script) {
  PString<255> keys;
  BuildDemoKeys(script, keys);
  const int last = m.fragmentCount + 2;
  int current = 1;
  std::vector<uint8_t> chosen;
  for (size_t i = 1; i <= keys.size(); ++i) {
    if (keys[i] == KeyUp) current = current - 1 < 1 ? last : current - 1;
    if (keys[i] == KeyDown) current = current + 1 > last ? 1 : current + 1;
    if (keys[i] == KeyEnter) chosen.push_back(static_cast<uint8_t>(current));
  }
  return chosen;
}

TEST_F(Sentences, EachDemonstrationBuildsARightSentence) {
  struct Case {
    const SentenceMode* mode;
    int script;
    const char* letters;
    int set;
  };
  for (const Case& c : {Case{&PositionMode, 1, "*AFBGC*", 1}, Case{&PositionMode, 2, "*LADIHMGEJ*", 2},
                        Case{&PositionMode, 3, "*LADIHMGEJ*", 2}, Case{&PositionMode, 4, "*LADIHMGC*", 4},
                        Case{&PositionMode, 5, "*LADIHMGC*", 4}, Case{&PositionMode, 6, "*LADIHMGB*", 6},
                        Case{&PositionMode, 7, "*LADIHMGC*", 4}, Case{&ConclusionMode, 1, "*AeBEDAcBC*", 1}}) {
    const std::vector<uint8_t> chosen = Played(*c.mode, c.mode->demoScripts[c.script - 1]);
    const std::string letters = SentenceLetters(*c.mode, chosen.data(), static_cast<int>(chosen.size()));
    EXPECT_EQ(letters, c.letters) << c.mode->name << " " << c.script;
    EXPECT_EQ(SetHolding(*c.mode, letters), c.set) << c.mode->name << " " << c.script;
  }
  // The first key the menu reads is the length byte, which must not move or end it.
  for (const SentenceMode* m : {&PositionMode, &ConclusionMode})
    for (int k = 0; k < m->setCount; ++k) {
      PString<255> keys;
      BuildDemoKeys(m->demoScripts[k], keys);
      EXPECT_NE(keys[0], KeyUp);
      EXPECT_NE(keys[0], KeyDown);
      EXPECT_NE(keys[0], KeyEnter);
    }
}

TEST_F(Sentences, ThePlaceOfAFlowerIsMeasuredCounterClockwise) {
  // Due north of the hive: 90 degrees from the East and 360 from the North.
  FlowerPlace north = PlaceOfFlower(0, -100, 90, 129);
  EXPECT_EQ(north.value[AngleFromEast], 900);
  EXPECT_EQ(north.value[AngleFromNorth], 3600);
  EXPECT_EQ(north.value[Abscissa], 0);
  EXPECT_EQ(north.value[Ordinate], 100);
  // Just east of north: close to 360 from the North, so that 5 degrees is wrong and 355 right.
  FlowerPlace east = PlaceOfFlower(10, -100, 84, 129);
  EXPECT_EQ(east.value[AngleFromNorth], 3540);
  EXPECT_FALSE(ValueRight(5, east.value[AngleFromNorth], 40));
  EXPECT_TRUE(ValueRight(355, east.value[AngleFromNorth], 40));
  // West and south are negative.
  FlowerPlace southWest = PlaceOfFlower(-40, 30, 212, 60);
  EXPECT_EQ(southWest.value[Abscissa], -31);
  EXPECT_EQ(southWest.value[Ordinate], -30);
  EXPECT_TRUE(ValueRight(-3.1, southWest.value[Abscissa], 1));
  EXPECT_FALSE(ValueRight(3.1, southWest.value[Abscissa], 1));
}

TEST_F(Sentences, TheDistanceIsCountedInRingsOfThePlan) {
  // The rings are 13 pixels apart: a flower 108 pixels out (8.3 rings) is 8.3 km away, and a
  // distance is right within half a kilometre.
  struct Case {
    int pixels;
    double expectedTenths;
    std::vector<std::pair<double, bool>> typed;
  };
  const Case cases[] = {{108, 83.08, {{8, true}, {8.3, true}, {8.5, true}, {7.9, true}, {7.6, false}, {8.9, false}}},
                        {60, 46.15, {{4.6, true}, {4.2, true}, {5, true}, {5.2, false}, {4.1, false}}},
                        {129, 99.23, {{10, true}, {9.5, true}, {9.4, false}, {10.5, false}}}};
  for (const Case& c : cases) {
    const FlowerPlace p = PlaceOfFlower(0, 0, 90, c.pixels);
    EXPECT_NEAR(p.value[FlowerDistance], c.expectedTenths, 0.01) << c.pixels;
    for (const auto& [km, right] : c.typed)
      EXPECT_EQ(ValueRight(km, p.value[FlowerDistance], 1), right) << c.pixels << " pixels, " << km << " km typed";
  }
}

TEST(SentenceNumbers, TenthsAreWrittenWithACommaAndWithoutAZeroTenth) {
  struct Case {
    int n;
    const char* text;
  };
  for (const Case& c : {Case{35, "3,5"}, Case{-20, "-2"}, Case{-5, "-0,5"}, Case{0, "0"}, Case{120, "12"}})
    EXPECT_EQ(FormatDecimal(c.n), c.text) << c.n;
}

TEST(SentenceNumbers, TheMenusEndWithModifierAndQuit) {
  EXPECT_EQ(QuitItem(PositionMode), 17);
  EXPECT_EQ(QuitItem(ConclusionMode), 16);
  EXPECT_EQ(&ModeNamed("POS"), &PositionMode);
  EXPECT_EQ(&ModeNamed("SOC"), &ConclusionMode);
  EXPECT_EQ(ExpectedName(FlowerDistance), "e distance");
}

}  // namespace

// "Indiquer une position" and "Conclure" run headless: sentences built from the fragment menus with
// the numbers read off the plan, their verdicts, and the demonstration after two wrong sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "social_curve_fixture.h"
#include "sociale_fixture.h"

namespace {

using namespace curvetest;
using socialetest::Choose;
using socialetest::RunSociale;
using socialetest::SnapshotPath;
using socialetest::ToSocialMenu;

// The plan on a 640 x 350 screen: the hive at (459, 175), aspect 0.775, design y to screen x 349 / 350.
constexpr double Aspect = 0.775, YScale = 349.0 / 350.0;
constexpr int HiveX = 459, HiveY = 175;

// The flower's place as a pupil reads it off the plan (rings a kilometre apart): kilometres east and
// north, its direction counter-clockwise from the East and from the North, its distance.
struct Place {
  double east, north, fromEast, fromNorth, km;
};
Place PlaceOf(Spot flower) {
  const int dx = flower.x - HiveX, dy = flower.y - HiveY;
  Place p{};
  p.east = std::round(dx * Aspect / YScale) / 10;
  p.north = -std::round(dy / YScale) / 10;
  const double degrees = std::atan2(-dy / Aspect, dx) * 180 / M_PI;
  p.fromEast = degrees <= 0 ? degrees + 360 : degrees;
  p.fromNorth = p.fromEast - 90 <= 0 ? p.fromEast + 270 : p.fromEast - 90;
  p.km = std::hypot(dx, dy / Aspect) / 13;  // the rings, 13 pixels apart
  return p;
}

// A number as the pupil types it: at most one decimal, at most 5 characters.
std::string Typed(double v) {
  const long tenths = std::lround(v * 10);
  std::string s = tenths < 0 ? "-" : "";
  s += std::to_string(std::labs(tenths) / 10);
  if (std::labs(tenths) % 10) s += "." + std::to_string(std::labs(tenths) % 10);
  return s;
}

// The menu keys of a sentence, followed with the selection as the exercise keeps it.
struct Menu {
  int modify = 0, current = 1;
  std::string lines = {};
  // Fragment `item`, then its number when it takes one.
  Menu& Pick(int item, const std::string& number = "") {
    lines += MenuKeys(current, item);
    current = item;
    if (!number.empty()) lines += "type " + number + "\nkey ENTER\n";
    return *this;
  }
  // MODIFIER `times` times: the selection stays on it.
  Menu& Remove(int times) {
    for (int i = 0; i < times; ++i) {
      lines += MenuKeys(current, modify);
      current = modify;
    }
    return *this;
  }
  // The correction, until its verdict is shown (and its blinking over).
  Menu& Correct(const std::string& verdict) {
    lines += "wait 200\nkey C\nuntil " + verdict + "\nwait 2000\n";
    return *this;
  }
  // After a reset of the sentence (an accepted position by coordinates, a demonstration).
  Menu& Reset() {
    current = 1;
    return *this;
  }
};

// Fragments of "INDIQUER UNE POSITION" by letter.
enum Pos { LaFleur = 1, Abscisse = 2, Ordonnee = 3, FaitUnAngle = 4, Avec = 5, EstA = 6, EtA = 7, UneDistance = 8,
           EtSeTrouve = 9, LaDirection = 10, Degres = 11, Km = 12, Et = 13, LEst = 14, LeNord = 15 };

const std::string ToPosition = ToSocialMenu + Choose(2) + "until CHOISISSEZ\nwait 3000\n";
const std::string QuitAndEnd = "until la touche O\nwait 100\nkey O\nuntil EXPERIENCES SUR LA VIE SOCIALE\nend\n";

// Where the flower stands: the first run, cut short once the flower has blinked. The same seed and the
// same start put it at the same place in every run.
Place TheFlower() {
  static const Place place = [] {
    const auto run = RunSociale({.script = ToPosition + "snap plan\nend\n"});
    const Spot s = FindFlowerMark(run.Snap("plan"), 290, 40, 635, 305);
    EXPECT_GE(s.x, 0) << "the flower mark is on the plan";
    socialetest::WritePng(SnapshotPath("position_plan"), run.Snap("plan"));
    return PlaceOf(s);
  }();
  return place;
}

// How many times `text` was written in the sentence box (below y 300) before trace line `before`.
int WrittenInSentence(const harness::Run& run, const std::string& text, int before) {
  int n = 0;
  for (int i = 0; i < before && i < static_cast<int>(run.trace.size()); ++i) {
    const std::vector<std::string> f = harness::SplitTabs(run.trace[i]);
    n += f.size() >= 7 && f[2] == "text" && std::stoi(f[4]) >= 300 && f[6] == text;
  }
  return n;
}

// Wherever the flower falls (seed 7 once put it on "Nord"), it stands whole off the plan's labels: the
// mark is found in its own colour, clear of the boxes of "Nord", "Est" and "Gradué en km".
TEST(PositionSentence, TheFlowerIsNeverPlacedOnALabelOfThePlan) {
  for (int seed = 1; seed <= 40; ++seed) {
    const auto run = RunSociale({.script = ToPosition + "snap plan\nend\n", .env = {{"APIVOL_SEED", std::to_string(seed)}}});
    const Spot f = FindFlowerMark(run.Snap("plan"), 290, 40, 635, 305);
    ASSERT_GE(f.x, 0) << "seed " << seed;
    for (const char* label : {"Nord", "Est", "Gradué en km"}) {
      const int at = FindLine(run, "text", label);
      ASSERT_GE(at, 0) << label;
      const std::vector<std::string> t = harness::SplitTabs(run.trace[at]);
      int chars = 0;  // UTF-8 in the trace: one character a byte that does not continue one
      for (const char* c = label; *c; ++c) chars += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
      const int x = std::stoi(t[3]), y = std::stoi(t[4]), w = 8 * chars;
      // The box: 3 pixels round the text, its shadow 3 more to the right and 2 below.
      const bool apart = f.x + 4 < x - 3 || x + w + 6 < f.x - 4 || f.y + 4 < y - 3 || y + 12 < f.y - 4;
      EXPECT_TRUE(apart) << "seed " << seed << ": the flower at " << f.x << "," << f.y << " on \"" << label << "\"";
    }
  }
}

// On CGA's 200 rows the plan reaches down to the key line and left to where the verdicts blink:
// wherever the flower falls (seeds 12, 30 and 63 once put it under the key line or the message after a
// demonstration), it stands off every text of the screen. The flower is found where its blinking
// changes the plan; two empty sentences bring the demonstration and the longest verdict.
TEST(PositionSentence, OnCgaTheFlowerStandsOffEveryTextOfTheScreen) {
  const std::string script = ToSocialMenu + Choose(2) + "until CHOISISSEZ\n" + SnapSeries("blink", 6, 100) +
                             "wait 2700\nsnap plan\nkey C\nuntil Phrase incorrecte\nwait 2000\nkey C\n"
                             "until Une touche pour poursuivre\nwait 500\nsnap message\nend\n";
  for (int seed = 1; seed <= 70; ++seed) {
    const auto run = RunSociale({.script = script, .env = {{"APIVOL_SEED", std::to_string(seed)}}, .display = "cga"});
    ASSERT_EQ(run.exitCode, 124) << "seed " << seed;
    const harness::Run::Picture plan = run.Snap("plan"), message = run.Snap("message");
    // The flower: what its blinking changes right of the menu.
    TextLine flower{640, 200, 0, "", {}};
    int right = -1, bottom = -1;
    for (int i = 0; i < 6; ++i) {
      const harness::Run::Picture off = run.Snap("blink" + std::to_string(i));
      for (int y = 0; y < plan.height; ++y)
        for (int x = 290; x < plan.width; ++x)
          if (off.At(x, y) != plan.At(x, y)) {
            flower.x = std::min(flower.x, x);
            flower.y = std::min(flower.y, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
          }
    }
    ASSERT_TRUE(right >= flower.x && right - flower.x < 8 && bottom - flower.y < 8)
        << "seed " << seed << ": the flower blinks at " << flower.x << "," << flower.y << "-" << right << "," << bottom;
    // The texts of the screen, each with the box it may stand in (3 pixels round it, a shadow 3 more
    // to the right and 2 below): the heading, the title, the labels and the key line, then the message.
    int mode = -1;
    for (int at = FindLine(run, "mode", "640x200"); at >= 0; at = FindLine(run, "mode", "640x200", at + 1)) mode = at;
    const int menu = FindLine(run, "text", "CHOISISSEZ", mode);
    std::vector<TextLine> texts = TextsBetween(run, mode, menu);
    const int goOn = FindLine(run, "text", "Une touche pour poursuivre", menu);
    const std::vector<TextLine> shown = TextsBetween(run, goOn, goOn + 1);
    texts.insert(texts.end(), shown.begin(), shown.end());
    ASSERT_GE(texts.size(), 9u) << "seed " << seed;
    for (const TextLine& t : texts)
      EXPECT_TRUE(right < t.x - 3 || t.x + t.w + 6 < flower.x || bottom < t.y - 3 || t.y + 12 < flower.y)
          << "seed " << seed << ": the flower at " << flower.x << "," << flower.y << " on \"" << t.text << "\"";
    // While the message waits for a key, the flower is still there as it was.
    int changed = 0;
    for (int y = flower.y; y <= bottom; ++y)
      for (int x = flower.x; x <= right; ++x) changed += message.At(x, y) != plan.At(x, y);
    EXPECT_EQ(changed, 0) << "seed " << seed;
    // The menu, drawn again at every fragment the demonstration took, leaves the sentence box whole:
    // its top line (two rows above the first line of words, which starts at x 20) runs unbroken.
    int firstLine = -1;
    for (const TextLine& t : TextsBetween(run, menu, goOn))
      if (t.x == 20 && t.y > 150) firstLine = t.y;
    ASSERT_GT(firstLine, 0) << "seed " << seed;
    int gaps = 0;
    for (int x = 1; x <= message.width - 6; ++x) gaps += message.At(x, firstLine - 2) == Black;
    EXPECT_EQ(gaps, 0) << "seed " << seed << ": the sentence box's top line at y " << firstLine - 2;
    if (seed == 12) socialetest::WritePng(SnapshotPath("cga_position_message"), message);
  }
}

TEST(PositionSentence, CoordinatesFirstThenAnAngleAndADistanceWithTheDemonstrationAfterTwoWrongOnes) {
  const Place p = TheFlower();
  Menu m{.modify = 16};
  // "la fleur est à l'abscisse X et à l'ordonnée Y": la fleur twice is refused, the abscissa 3 km off.
  m.Pick(LaFleur).Pick(LaFleur).Pick(EstA).Pick(Abscisse, Typed(p.east + 3)).Pick(EtA).Pick(Ordonnee, Typed(p.north))
      .Correct("Erreur d'abscisse").Remove(5);
  // Right: accepted, and then an angle and a distance are asked for.
  m.Pick(LaFleur).Pick(EstA).Pick(Abscisse, Typed(p.east)).Pick(EtA).Pick(Ordonnee, Typed(p.north));
  m.lines += "wait 200\nsnap coordinates\n";
  m.Correct("C'est bon").Reset();
  // The same sentence again is no longer what is asked: the first wrong one.
  m.Pick(LaFleur).Pick(EstA).Pick(Abscisse, Typed(p.east)).Pick(EtA).Pick(Ordonnee, Typed(p.north))
      .Correct("Phrase incorrecte").Remove(5);
  // "la direction de la fleur fait un angle de A degrés avec l'Est et se trouve à une distance de D km",
  // the distance 2 km off: the second wrong one, then the demonstration builds the right sentence.
  m.Pick(LaDirection).Pick(LaFleur).Pick(FaitUnAngle, Typed(std::round(p.fromEast))).Pick(Degres).Pick(Avec)
      .Pick(LEst).Pick(EtSeTrouve).Pick(UneDistance, Typed(p.km + 2)).Pick(Km).Correct("Erreur de distance");
  m.lines += "until Une touche pour poursuivre\nwait 1500\nsnap demonstrated\nkey SPACE\nwait 3000\n";
  m.Reset();
  // The angle from the North: right, the exercise is done.
  m.Pick(LaFleur).Pick(FaitUnAngle, Typed(std::round(p.fromNorth))).Pick(Degres).Pick(Avec).Pick(LeNord)
      .Pick(EtSeTrouve).Pick(UneDistance, Typed(p.km)).Pick(Km);
  m.lines += "wait 200\nsnap built\n";
  m.Correct("C'est bon");
  const auto run = RunSociale({.script = ToPosition + m.lines + QuitAndEnd});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;

  // In order: the wrong abscissa, the coordinates accepted with the request for an angle, the same
  // sentence refused, the wrong distance, the demonstration, the final sentence accepted.
  const int abscissa = FindLine(run, "text", "Erreur d'abscisse");
  const int right = FindLine(run, "text", "C'est bon", abscissa);
  const int useAngle = FindLine(run, "text", "pour localiser", right);
  const int refused = FindLine(run, "text", "Phrase incorrecte", useAngle);
  const int distance = FindLine(run, "text", "Erreur de distance", refused);
  const int demo = FindLine(run, "text", "Une touche pour poursuivre", distance);
  const int done = FindLine(run, "text", "C'est bon", demo);
  for (int at : {abscissa, right, useAngle, refused, distance, demo, done}) EXPECT_GE(at, 0);
  // The request for an angle stays on the screen while the next sentences are built: no verdict that
  // blinks after it (their boxes reach 4 pixels round the letters) stands on one of its lines.
  std::vector<TextLine> request, verdicts;
  for (const TextLine& t : TextsBetween(run, right, done + 1)) {
    for (const char* line : {"Utilisez", "un angle", "et une distance", "pour localiser", "la fleur."})
      if (t.text == line) request.push_back(t);
    for (const char* verdict : {"Phrase incorrecte", "Erreur de distance", "Une touche pour poursuivre"})
      if (t.text == verdict) verdicts.push_back(t);
  }
  ASSERT_EQ(request.size(), 5u);
  ASSERT_GE(verdicts.size(), 3u);
  for (const TextLine& r : request)
    for (const TextLine& v : verdicts)
      EXPECT_TRUE(v.x + v.w + 4 < r.x || r.x + r.w < v.x - 4 || v.y + 12 < r.y || r.y + 8 < v.y - 4)
          << "\"" << v.text << "\" over \"" << r.text << "\"";
  // "la fleur " once in the first sentence: a used fragment cannot be chosen again.
  EXPECT_EQ(WrittenInSentence(run, "la fleur ", abscissa), 1);
  // The demonstration wrote its sentence by itself between the second wrong one and its end.
  const int demoDirection = FindLine(run, "text", "la direction de ", FindLine(run, "text", "Erreur de distance"));
  EXPECT_GT(demoDirection, distance);
  EXPECT_LT(demoDirection, demo);
  EXPECT_GT(FindLine(run, "text", "km ", demoDirection), demoDirection);
  EXPECT_LT(FindLine(run, "text", "km ", demoDirection), demo);
  // It types its numbers as the plan's labels and the curve write them: tenths after a comma.
  int commas = 0;
  for (const TextLine& t : TextsBetween(run, demoDirection, demo)) {
    if (t.text.find_first_of("0123456789") == std::string::npos) continue;
    EXPECT_EQ(t.text.find('.'), std::string::npos) << "the demonstration typed \"" << t.text << "\"";
    commas += t.text.find(',') != std::string::npos;
  }
  EXPECT_GT(commas, 0);
  socialetest::WritePng(SnapshotPath("position_built"), run.Snap("built"));
  socialetest::WritePng(SnapshotPath("position_demonstrated"), run.Snap("demonstrated"));
}

// Each set of an angle with a coordinate, or of the other angle and the distance: refused with one of
// its values wrong, then accepted.
struct SetCase {
  const char* name;
  std::vector<int> fragments;  // the sentence, in fragment numbers
  int wrongFragment;           // the number typed wrong
  const char* verdict;
  bool final;
};
class PositionSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(PositionSets, AreRefusedWithAWrongNumberAndAcceptedWithTheRightOnes) {
  const SetCase& c = GetParam();
  const Place p = TheFlower();
  const bool north = std::find(c.fragments.begin(), c.fragments.end(), LeNord) != c.fragments.end() ||
                     (std::find(c.fragments.begin(), c.fragments.end(), LEst) == c.fragments.end() &&
                      std::find(c.fragments.begin(), c.fragments.end(), Ordonnee) != c.fragments.end() &&
                      std::find(c.fragments.begin(), c.fragments.end(), Abscisse) == c.fragments.end());
  auto number = [&](int fragment, bool wrong) {
    double v = fragment == Abscisse ? p.east : fragment == Ordonnee ? p.north
               : fragment == UneDistance ? p.km : std::round(north ? p.fromNorth : p.fromEast);
    if (wrong) v += fragment == FaitUnAngle ? 90 : 3;
    return Typed(v);
  };
  Menu m{.modify = 16};
  for (bool wrong : {true, false}) {
    for (int f : c.fragments)
      m.Pick(f, f == Abscisse || f == Ordonnee || f == FaitUnAngle || f == UneDistance ? number(f, wrong && f == c.wrongFragment) : "");
    m.Correct(wrong ? c.verdict : "C'est bon");
    if (wrong) m.Remove(static_cast<int>(c.fragments.size()));
  }
  m.lines += c.final ? "" : "until la fleur.\nwait 200\nkey ESC\n";
  const auto run = RunSociale({.script = ToPosition + m.lines + QuitAndEnd});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  const int refused = FindLine(run, "text", c.verdict);
  ASSERT_GE(refused, 0);
  EXPECT_GT(FindLine(run, "text", "C'est bon", refused), refused);
  // A position with a coordinate asks for an angle and a distance next; an angle and a distance end.
  EXPECT_EQ(FindLine(run, "text", "pour localiser", refused) >= 0, !c.final);
  EXPECT_EQ(FindLine(run, "text", "Une touche pour poursuivre"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, PositionSets,
    ::testing::Values(
        // Set 2, "... avec l'Est et se trouve à une distance de D km"
        SetCase{"EastAndDistance", {LaDirection, LaFleur, FaitUnAngle, Degres, Avec, LEst, EtSeTrouve, UneDistance, Km},
                FaitUnAngle, "Erreur d'angle", true},
        // Set 3, "la fleur fait un angle de A degrés avec le Nord et se trouve à une distance de D km"
        SetCase{"NorthAndDistance", {LaFleur, FaitUnAngle, Degres, Avec, LeNord, EtSeTrouve, UneDistance, Km},
                UneDistance, "Erreur de distance", true},
        // Set 4, "... avec l'Est et se trouve à l'ordonnée Y"
        SetCase{"EastAndOrdinate", {LaFleur, FaitUnAngle, Degres, Avec, LEst, EtSeTrouve, Ordonnee}, Ordonnee,
                "Erreur d'ordonn", false},
        // Set 5, "... avec le Nord et se trouve à l'abscisse X"
        SetCase{"NorthAndAbscissa", {LaFleur, FaitUnAngle, Degres, Avec, LeNord, EtSeTrouve, Abscisse}, FaitUnAngle,
                "Erreur d'angle", false},
        // Set 6, "... avec l'Est et se trouve à l'abscisse X"
        SetCase{"EastAndAbscissa", {LaFleur, FaitUnAngle, Degres, Avec, LEst, EtSeTrouve, Abscisse}, Abscisse,
                "Erreur d'abscisse", false},
        // Set 7, "... avec le Nord et se trouve à l'ordonnée Y"
        SetCase{"NorthAndOrdinate", {LaFleur, FaitUnAngle, Degres, Avec, LeNord, EtSeTrouve, Ordonnee}, FaitUnAngle,
                "Erreur d'angle", false}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST(ConclusionSentence, WrongPairsAreToldApartAndTwoWrongSentencesBringTheDemonstration) {
  Menu m{.modify = 15};
  // Flower before sun, but the top of the comb before the dance's axis: revise the angle, not counted.
  for (int f : {1, 3, 2, 7, 4, 6, 9, 8, 5}) m.Pick(f);
  m.Correct("Revoyez l'angle").Remove(9);
  // Two sentences that say nothing: the second brings the demonstration.
  m.Pick(1).Pick(2).Correct("Phrase incorrecte").Remove(2);
  m.Pick(3).Correct("Phrase incorrecte");
  m.lines += "until Une touche pour poursuivre\nwait 1500\nkey SPACE\nwait 500\n";
  m.Reset();
  // The rule of the dance: the flower with the sun, the dance's axis with the top of the comb.
  for (int f : {1, 3, 2, 7, 4, 6, 5, 8, 9}) m.Pick(f);
  m.lines += "wait 200\nsnap built\n";
  m.Correct("C'est bon");
  const auto run =
      RunSociale({.script = ToSocialMenu + Choose(7) + "until CHOISISSEZ\nwait 500\n" + m.lines + QuitAndEnd});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  const int revise = FindLine(run, "text", "Revoyez l'angle");
  const int first = FindLine(run, "text", "Phrase incorrecte", revise);
  const int second = FindLine(run, "text", "Phrase incorrecte", first + 4);
  const int demo = FindLine(run, "text", "Une touche pour poursuivre");
  ASSERT_GE(revise, 0);
  ASSERT_GT(first, revise);
  // The revised angle did not count: no demonstration after the first wrong sentence.
  EXPECT_GT(demo, second);
  // The demonstration's sentence: "l'angle que fait l'axe de la danse avec le haut du rayon ...".
  EXPECT_GT(FindLine(run, "text", "l'axe de la danse ", second), second);
  EXPECT_GT(FindLine(run, "text", "C'est bon", demo), demo);
  socialetest::WritePng(SnapshotPath("conclusion_built"), run.Snap("built"));
}

// "Une touche pour poursuivre" after a demonstration: a key typed while it blinks, early or late, goes
// on to the empty sentence; the message does not wait for another.
TEST(ConclusionSentence, AKeyTypedWhileTheMessageAfterTheDemonstrationIsShownGoesOn) {
  for (int afterMs : {0, 300, 900, 1500, 2500}) {
    Menu m{.modify = 15};
    m.Pick(1).Pick(2).Correct("Phrase incorrecte").Remove(2);
    m.Pick(3).Correct("Phrase incorrecte");
    m.lines += "until Une touche pour poursuivre\nwait " + std::to_string(afterMs) +
               "\nkey SPACE\nuntil CHOISISSEZ\nend\n";
    const auto run =
        RunSociale({.script = ToSocialMenu + Choose(7) + "until CHOISISSEZ\nwait 500\n" + m.lines});
    // 125: the key was dropped and the message still waited when the run fell idle.
    EXPECT_EQ(run.exitCode, 124) << "key " << afterMs << " ms after the message";
  }
}

// On CGA the sentence exercises run in the 640 x 200 two-colour mode: each line of their screens stands
// whole on the screen and clear of every other, the menu ends above the sentence box (the first
// fragment chosen is shown whole), and a verdict blinks clear of the key line.
struct CgaScreen {
  const char* name;
  int menuItem;
  int waitMs;  // the position's flower blinks first
};
class SentenceScreensOnCga : public ::testing::TestWithParam<CgaScreen> {};

TEST_P(SentenceScreensOnCga, LinesStandWholeAndApartAndTheSentenceAndKeyLineStayInSight) {
  const CgaScreen& c = GetParam();
  const std::string script = ToSocialMenu + Choose(c.menuItem) + "until CHOISISSEZ\nwait " + std::to_string(c.waitMs) +
                             "\nkey ENTER\nwait 300\nsnap chosen\nkey C\nwait 300\nsnap verdict\nwait 3000\nkey ESC\n" +
                             QuitAndEnd;
  const auto run = RunSociale({.script = script, .display = "cga"});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  // The texts of the exercise's screen: from its change of mode to the first verdict.
  const int verdict = FindLine(run, "text", "Phrase incorrecte");
  int mode = -1;
  for (int at = FindLine(run, "mode", "640x200"); at >= 0 && at < verdict; at = FindLine(run, "mode", "640x200", at + 1))
    mode = at;
  ASSERT_GE(mode, 0);
  ASSERT_GT(verdict, mode);

  const std::vector<TextLine> lines = TextsBetween(run, mode, verdict);
  for (const TextLine& l : lines) {
    EXPECT_GE(l.x, 0) << l.text;
    EXPECT_LE(l.x + l.w, 640) << l.text;
    EXPECT_LE(l.y + 8, 200) << l.text;
  }
  // Texts that start at different places (a menu line rewritten as used starts where it stood).
  for (size_t a = 0; a < lines.size(); ++a)
    for (size_t b = a + 1; b < lines.size(); ++b) {
      const TextLine &p = lines[a], &q = lines[b];
      if (p.x == q.x && p.y == q.y) continue;
      const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + 8 <= q.y || q.y + 8 <= p.y;
      EXPECT_TRUE(apart) << "\"" << p.text << "\" at " << p.x << "," << p.y << " and \"" << q.text << "\" at " << q.x
                         << "," << q.y;
    }

  const harness::Run::Picture chosen = run.Snap("chosen"), flashed = run.Snap("verdict");
  ASSERT_EQ(chosen.height, 200);
  // The heading, title, plan labels and key line, drawn before the menu, are still in sight once a
  // fragment has been chosen: every letter of them has ink on the screen.
  const int menu = FindLine(run, "text", "CHOISISSEZ", mode);
  for (const TextLine& l : lines) {
    if (FindLine(run, "text", l.text, mode) >= menu) continue;
    const int covered = CoveredLetter(chosen, l);
    EXPECT_EQ(covered, -1) << "\"" << l.text << "\" at " << l.x << "," << l.y;
  }
  // The sentence's first fragment starts at x 20, where the lines it wraps onto start.
  int first = -1;
  for (const TextLine& l : lines)
    if (l.y == 176 && first < 0) first = l.x;
  EXPECT_EQ(first, 20);
  // The menu's box, which ends 11 rows below its last line (QUITTER), ends above the sentence frame
  // (y 174) and so leaves the sentence's first line (y 176) whole.
  const int quit = FindLine(run, "text", "QUITTER", menu);
  ASSERT_GE(quit, 0);
  EXPECT_LT(std::stoi(harness::SplitTabs(run.trace[quit])[4]) + 11, 174);
  // The key line: its box (whose bottom is 10 rows under its text's top, its shadow 2 more) whole
  // above the sentence frame, and untouched while the verdict blinks above it.
  const int keys = FindLine(run, "text", "-Correction", mode);
  ASSERT_GE(keys, 0);
  const int keysY = std::stoi(harness::SplitTabs(run.trace[keys])[4]);
  EXPECT_LT(keysY + 12, 174);
  int changed = 0;
  for (int y = keysY - 3; y < 174; ++y)
    for (int x = 228; x < 632; ++x) changed += chosen.At(x, y) != flashed.At(x, y);
  EXPECT_EQ(changed, 0);
  socialetest::WritePng(SnapshotPath(std::string("cga_") + c.name), flashed);
}

INSTANTIATE_TEST_SUITE_P(Sentences, SentenceScreensOnCga,
                         ::testing::Values(CgaScreen{"position", 2, 3000}, CgaScreen{"conclusion", 7, 500}),
                         [](const ::testing::TestParamInfo<CgaScreen>& info) { return std::string(info.param.name); });

}  // namespace

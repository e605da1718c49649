// The scene check "bench": the flights of the four-box bench, played at offset 0, 0 and the scale
// GetMaxX / 321, GetMaxY / 201 over the row of four boxes (or papers) on EGA, CGA and Hercules.
//
// The file's name says what the pupil must see, as the bench's release rules name it:
//   R7            no bee finds anything: every bee comes back without landing on a box;
//   R7 p q...     most bees land on position p (the bait), at least one on each other position named
//                 (a box that still smells), none elsewhere;
//   R6 p [q]      the bees trained to a colour or a paint (p its position, q the one box that smells):
//                 most bees land, all on the same box; with q other than p, the paint draws them from
//                 afar and the scent decides near the boxes: each flies up in front of p, then turns
//                 to q and lands there; otherwise they land on p;
//   hesit         bees without antennae wander about and land nowhere.
// A bee lands on a position when a waypoint puts the bee's image inside that box's front face and
// over that paper on every display; any other waypoint must keep the bee clear of every box and paper.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "flight_scenario.h"

namespace {

using source::Fail;

using Rect = ScreenRect;

// Where the bench stands on one display, in screen pixels, as the bench draws it (BenchOn).
struct Bench {
  Rect front[4];      // the box's front face
  Rect sheet[4];      // the paper's sheet
  Rect footprint[4];  // everything of the box and the paper, their depth included
  double fieldX, fieldY;
  int maxX, maxY;
};

Bench BenchRects(const ScreenMode& d) {
  Bench b{};
  const BenchLayout layout = BenchOn(d);
  for (int j = 0; j < 4; ++j) {
    const BoxShape box = BenchBox(layout, j, d);
    const Rect& f = box.front;
    b.front[j] = f;
    b.sheet[j] = BenchSheet(layout, j);
    // The paper's slab stands 30 pixels deep in perspective.
    b.footprint[j] = {f.x1, std::min(f.y1 - box.depth, layout.sheetBottom - 30), f.x2 + std::max(box.depth, 30),
                      std::max(f.y2, layout.slabBottom)};
  }
  b.fieldX = d.maxX / 321.0;
  b.fieldY = d.maxY / 201.0;
  b.maxX = d.maxX;
  b.maxY = d.maxY;
  return b;
}

// Where a waypoint puts the bee on one display: the position (1..4) it lands on, 0 clear of every box
// and paper, -1 neither (touching a box without being on it).
Point OnScreen(const Bench& b, Point p) {
  return {static_cast<int>(Round(p.x * b.fieldX)), static_cast<int>(Round(p.y * b.fieldY))};
}

int PlaceOn(const Bench& b, Point p) {
  const auto [x, y] = OnScreen(b, p);
  const Rect image{x, y, x + 8, y + 8};
  for (int j = 0; j < 4; ++j) {
    const Rect& f = b.front[j];
    // Inside the front face, below its rim, and the bee's middle on the paper.
    if (f.x1 < image.x1 && image.x2 < f.x2 && f.y1 + 8 < image.y1 && image.y2 < f.y2 &&
        b.sheet[j].Holds(x + 4, y + 4))
      return j + 1;
  }
  for (int j = 0; j < 4; ++j)
    if (b.footprint[j].Meets(image)) return -1;
  return 0;
}

// A bee clear of the boxes just below the one at position j + 1, within its width: in front of it.
bool InFrontOf(const Bench& b, Point p, int j) {
  const auto [x, y] = OnScreen(b, p);
  const Rect& f = b.footprint[j];
  return b.front[j].x1 <= x && x + 8 <= b.front[j].x2 && f.y2 < y && y <= f.y2 + (b.maxY + 1) / 8;
}

std::string Where(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The name of the flight: the scenario's file name without its directory and extension.
std::string FlightName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void CheckBench(const Scenario& s) {
  const std::string& path = s.path;
  if (!s.checkArgs.empty()) Fail(path, s.checkLine, "check bench ne prend pas de nombre");
  const std::string name = FlightName(path);
  std::vector<int> named;  // positions in the name's order
  bool trained = false, wandering = false;
  if (name == "hesit") {
    wandering = true;
  } else if (name.size() >= 2 && name[0] == 'R' && (name[1] == '7' || name[1] == '6')) {
    trained = name[1] == '6';
    for (size_t i = 2; i < name.size(); ++i) {
      if (name[i] < '1' || name[i] > '4') Fail(path, s.checkLine, "nom de vol du banc invalide : " + name);
      named.push_back(name[i] - '0');
    }
    if (trained && named.empty()) Fail(path, s.checkLine, "un vol R6 nomme la boîte où vont les abeilles");
  } else {
    Fail(path, s.checkLine, "nom de vol du banc inconnu : " + name);
  }

  const Record& r = s.records[0];
  const Point hive = r.bees[0].front();
  std::vector<Bench> benches;
  for (const ScreenMode& d : ScreenModes) benches.push_back(BenchRects(d));
  int landed[5] = {};
  // Per bee: whether it passed in front of each position before it landed.
  std::vector<std::array<bool, 4>> inFront(r.bees.size(), {false, false, false, false});
  std::vector<int> landedOn(r.bees.size(), 0);
  for (size_t bee = 0; bee < r.bees.size(); ++bee) {
    const auto& tour = r.bees[bee];
    const std::string who = "abeille " + std::to_string(bee) + " : ";
    if (tour.front().x != hive.x || tour.front().y != hive.y)
      Fail(path, r.line, who + "chaque tour part de la ruche et y revient");
    int on = 0;
    for (const Point& p : tour) {
      int place = -2;
      for (size_t d = 0; d < benches.size(); ++d) {
        const Bench& b = benches[d];
        const int x = static_cast<int>(Round(p.x * b.fieldX)), y = static_cast<int>(Round(p.y * b.fieldY));
        if (x < 1 || y < 1 || x + 8 > b.maxX - 1 || y + 8 > b.maxY - 1)
          Fail(path, r.line, who + "l'étape " + Where(p) + " sort de l'écran " + ScreenModes[d].name);
        const int here = PlaceOn(b, p);
        if (here < 0 || (place != -2 && here != place))
          Fail(path, r.line,
               who + "l'étape " + Where(p) + " touche une boîte sans s'y poser (écran " + ScreenModes[d].name + ")");
        place = here;
      }
      if (place > 0) {
        if (on && on != place) Fail(path, r.line, who + "une abeille se pose sur une seule boîte");
        on = place;
      }
      for (int j = 0; j < 4 && !on; ++j) {
        bool front = true;
        for (const Bench& b : benches) front = front && InFrontOf(b, p, j);
        inFront[bee][j] = inFront[bee][j] || front;
      }
    }
    ++landed[on];
    landedOn[bee] = on;
  }
  if (PlaceOn(benches[0], hive) != 0) Fail(path, r.line, "la ruche est sur une boîte");

  const int bees = static_cast<int>(r.bees.size());
  auto fail = [&](const std::string& what) { Fail(path, r.line, name + " : " + what); };
  if (named.empty()) {
    if (bees - landed[0] != 0) fail(wandering ? "les abeilles sans antennes ne doivent trouver aucune boîte"
                                              : "les abeilles ne trouvent rien : aucune ne doit se poser");
    return;
  }
  const int main = named[0];
  if (trained) {
    const int target = named.back();
    for (int p = 1; p <= 4; ++p)
      if (p != target && landed[p])
        fail("les abeilles dressées ne doivent se poser que sur la boîte " + std::to_string(target));
    if (2 * landed[target] <= bees) fail("la plupart des abeilles doivent se poser sur la boîte " + std::to_string(target));
    if (target != main)
      for (size_t bee = 0; bee < r.bees.size(); ++bee)
        if (landedOn[bee] && !inFront[bee][main - 1])
          fail("l'abeille " + std::to_string(bee) + " vole d'abord devant la boîte peinte " + std::to_string(main));
    return;
  }
  for (int p = 1; p <= 4; ++p) {
    bool inName = false;
    for (int n : named) inName = inName || n == p;
    if (!inName && landed[p]) fail("aucune abeille ne doit se poser sur la boîte " + std::to_string(p));
    if (inName && !landed[p]) fail("il faut au moins une abeille sur la boîte " + std::to_string(p) + ", qui sent encore l'appât");
    if (p != main && landed[p] >= landed[main])
      fail("la plupart des abeilles doivent aller à l'appât, boîte " + std::to_string(main));
  }
}

const bool registered = RegisterSceneCheck("bench", &CheckBench);

}  // namespace

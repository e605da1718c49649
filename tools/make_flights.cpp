// Writes flight files from readable scenarios.
//
// A scenario lists, for each record, its bees and their waypoints in file units:
//
//   # comment
//   layout single 139     one record at byte 139, after a header of ours (scenario .bin files)
//   layout records        records back to back from byte 0 (dance files)
//   check foraging 80 40 1.5   the rules of a foraging field played at that offset and scale
//   record
//   bee 1,97 20,43 60,55 1,97
//   bee ...
//   end
//
// Every bee of a record has the same number of legs (1 to 25), a record has 1 to 7 bees, and each
// bee's tour ends where the next bee's begins (consecutive bees share that waypoint in the file).
// Bytes 4 to 12 of each waypoint are filled as the flight player recomputes them.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "source_text.h"

#include "flight_legs.h"

namespace {

struct Point {
  int x, y;
};
struct Record {
  std::vector<std::vector<Point>> bees;
  int line = 0;
};
struct Scenario {
  bool single = true;
  int offset = 139;
  bool checkForaging = false;
  int originX = 80, originY = 40;
  double scale = 1.5;
  std::vector<Record> records;
};

using source::Fail;

Scenario Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, 0, "impossible d'ouvrir le scénario");
  Scenario s;
  std::string text;
  int line = 0;
  Record* open = nullptr;
  while (source::NextLine(in, text, line)) {
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) continue;
    if (word == "layout") {
      std::string kind;
      words >> kind;
      if (kind == "single") {
        s.single = true;
        if (!(words >> s.offset) || s.offset < 0 || s.offset > 60000) Fail(path, line, "décalage invalide");
      } else if (kind == "records") {
        s.single = false;
        s.offset = 0;
      } else {
        Fail(path, line, "layout single N ou layout records attendu");
      }
    } else if (word == "check") {
      std::string kind;
      words >> kind;
      if (kind != "foraging" || !(words >> s.originX >> s.originY >> s.scale))
        Fail(path, line, "check foraging X0 Y0 ÉCHELLE attendu");
      s.checkForaging = true;
    } else if (word == "record") {
      if (open) Fail(path, line, "record sans end avant");
      s.records.emplace_back();
      open = &s.records.back();
      open->line = line;
    } else if (word == "end") {
      if (!open) Fail(path, line, "end sans record");
      open = nullptr;
    } else if (word == "bee") {
      if (!open) Fail(path, line, "bee en dehors d'un record");
      std::vector<Point> pts;
      std::string pair;
      while (words >> pair) {
        Point p{};
        char comma = 0;
        std::istringstream ps(pair);
        if (!(ps >> p.x >> comma >> p.y) || comma != ',' || p.x < 0 || p.y < 0 || p.x > 65535 || p.y > 65535)
          Fail(path, line, "point X,Y invalide : " + pair);
        pts.push_back(p);
      }
      open->bees.push_back(pts);
    } else {
      Fail(path, line, "mot inconnu : " + word);
    }
  }
  if (open) Fail(path, line, "record sans end");
  if (s.records.empty()) Fail(path, line, "aucun record");
  if (s.single && s.records.size() != 1) Fail(path, line, "layout single : un seul record");
  for (const Record& r : s.records) {
    if (r.bees.empty() || r.bees.size() > 7) Fail(path, r.line, "un record a de 1 à 7 abeilles");
    const size_t points = r.bees[0].size();
    if (points < 2 || points > 26) Fail(path, r.line, "une abeille a de 1 à 25 étapes");
    for (size_t b = 0; b < r.bees.size(); ++b) {
      if (r.bees[b].size() != points) Fail(path, r.line, "toutes les abeilles ont le même nombre d'étapes");
      if (b + 1 < r.bees.size() && (r.bees[b].back().x != r.bees[b + 1].front().x ||
                                    r.bees[b].back().y != r.bees[b + 1].front().y))
        Fail(path, r.line, "le tour d'une abeille finit là où commence celui de la suivante");
    }
    const Point home = r.bees[0].front(), last = r.bees.back().back();
    if (home.x != last.x || home.y != last.y) Fail(path, r.line, "le dernier tour finit au départ de la première abeille");
  }
  return s;
}

void Put16(std::vector<uint8_t>& out, size_t at, int v) {
  out[at] = static_cast<uint8_t>((v >> 8) & 0xFF);
  out[at + 1] = static_cast<uint8_t>(v & 0xFF);
}

// One record: the header, 13 bytes a waypoint, then only X and Y of the very last one.
std::vector<uint8_t> Encode(const Record& r) {
  const int n = static_cast<int>(r.bees[0].size()) - 1, k = static_cast<int>(r.bees.size());
  std::vector<uint8_t> out(2 + 13 * n * k + 4, 0);
  out[0] = static_cast<uint8_t>(n);
  out[1] = static_cast<uint8_t>(k);
  for (int b = 0; b < k; ++b)
    for (int j = 0; j < n; ++j) {
      const Point p = r.bees[b][j], q = r.bees[b][j + 1];
      const size_t at = 2 + 13 * (n * b + j);
      Put16(out, at, p.x);
      Put16(out, at + 2, p.y);
      const LegLine leg = PrepareLeg(p.x, p.y, q.x, q.y);
      out[at + 4] = leg.pose;
      out[at + 5] = leg.slope;
      Put16(out, at + 6, leg.intercept);
      out[at + 10] = leg.alongX ? 1 : 0;
      out[at + 11] = leg.backward ? 1 : 0;
      out[at + 12] = leg.subtract ? 1 : 0;
    }
  const Point last = r.bees.back().back();
  Put16(out, 2 + 13 * n * k, last.x);
  Put16(out, 2 + 13 * n * k + 2, last.y);
  return out;
}

// The foraging field: seven bees of five legs, hive, four flowers of their species, hive; the first
// flower is the species' nearest to the hive and each next one the nearest remaining to the previous,
// clearly (by a margin, so that every display's rounding keeps the order); no two flowers' hit boxes
// overlap on any display, none lies in the hive zone, every flower stands inside the field.
void CheckForaging(const Scenario& s, const std::string& path) {
  const Record& r = s.records[0];
  if (r.bees.size() != 7 || r.bees[0].size() != 6) Fail(path, r.line, "un terrain a 7 abeilles de 5 étapes");
  const Point hive = r.bees[0][0];
  std::vector<Point> flowers;
  for (size_t b = 0; b < 7; ++b) {
    const auto& tour = r.bees[b];
    if (tour[0].x != hive.x || tour[0].y != hive.y || tour[5].x != hive.x || tour[5].y != hive.y)
      Fail(path, r.line, "l'abeille " + std::to_string(b) + " part de la ruche et y revient");
    Point from = hive;
    for (int j = 1; j <= 4; ++j) {
      const double d = std::hypot(tour[j].x - from.x, tour[j].y - from.y);
      for (int other = j + 1; other <= 4; ++other) {
        const double e = std::hypot(tour[other].x - from.x, tour[other].y - from.y);
        if (d > 0.9 * e)
          Fail(path, r.line, "abeille " + std::to_string(b) + " : la fleur " + std::to_string(j) +
                                 " n'est pas nettement la plus proche");
      }
      from = tour[j];
      flowers.push_back(tour[j]);
      if (tour[j].x < 20 || tour[j].x > 300 || tour[j].y < 10 || tour[j].y > 178)
        Fail(path, r.line, "une fleur sort du terrain");
      if (tour[j].x < 25 && tour[j].y > 80 && tour[j].y < 115) Fail(path, r.line, "une fleur dans la ruche");
    }
  }
  // Hit boxes are 11 x 15 screen pixels; the smallest scale is CGA's (x 0.5, y 0.57 of the design).
  const double minX = 11 / (s.scale * 319.0 / 640.0), minY = 15 / (s.scale * 199.0 / 350.0);
  for (size_t i = 0; i < flowers.size(); ++i)
    for (size_t j = i + 1; j < flowers.size(); ++j)
      if (std::abs(flowers[i].x - flowers[j].x) < minX && std::abs(flowers[i].y - flowers[j].y) < minY)
        Fail(path, r.line, "deux fleurs se recouvrent : " + std::to_string(flowers[i].x) + "," +
                               std::to_string(flowers[i].y) + " et " + std::to_string(flowers[j].x) + "," +
                               std::to_string(flowers[j].y));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage : make_flights SCÉNARIO FICHIER.bin\n";
    return 2;
  }
  const Scenario s = Read(argv[1]);
  if (s.checkForaging) CheckForaging(s, argv[1]);
  std::vector<uint8_t> out;
  if (s.single) {
    out.assign(static_cast<size_t>(s.offset), 0);
    const char id[] = "APIVOL - vol enregistre";
    for (size_t i = 0; i < sizeof id - 1 && i < out.size(); ++i) out[i] = static_cast<uint8_t>(id[i]);
  }
  for (const Record& r : s.records) {
    const auto bytes = Encode(r);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  if (out.size() > 999 && s.single) {
    std::cerr << argv[1] << ": le fichier dépasse les 999 octets que le lecteur charge\n";
    return 1;
  }
  std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return f ? 0 : 1;
}

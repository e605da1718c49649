// Writes flight files from readable scenarios.
//
// A scenario lists, for each record, its bees and their waypoints in file units:
//
//   # comment
//   layout single 139     one record at byte 139, after a header of ours (scenario .bin files)
//   layout records        records back to back from byte 0 (dance files)
//   check KIND N...       the scene check KIND (tools/flight_check_KIND.cpp) with its numbers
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

#include "flight_legs.h"
#include "flight_scenario.h"

namespace {

using source::Fail;

struct CheckEntry {
  const char* kind;
  SceneCheck check;
};
std::vector<CheckEntry>& Checks() {
  static std::vector<CheckEntry> checks;
  return checks;
}

Scenario Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, 0, "impossible d'ouvrir le scénario");
  Scenario s;
  s.path = path;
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
      if (!(words >> s.checkKind)) Fail(path, line, "check TYPE attendu");
      double v;
      while (words >> v) s.checkArgs.push_back(v);
      if (!words.eof()) Fail(path, line, "check : nombre invalide");
      s.checkLine = line;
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

}  // namespace

bool RegisterSceneCheck(const char* kind, SceneCheck check) {
  Checks().push_back({kind, check});
  return true;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage : make_flights SCÉNARIO FICHIER.bin\n";
    return 2;
  }
  const Scenario s = Read(argv[1]);
  if (!s.checkKind.empty()) {
    const CheckEntry* found = nullptr;
    for (const CheckEntry& e : Checks())
      if (s.checkKind == e.kind) found = &e;
    if (!found) Fail(s.path, s.checkLine, "vérification inconnue : " + s.checkKind);
    found->check(s);
  }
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

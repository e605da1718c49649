// Writes vector drawing files (.dat) and, for the labelled drawings, their organ files (.cor) from
// one readable source per drawing, so that an organ's outline and its drawn organ come from the same
// lines.
//
// A source is a list of commands in the drawing's own units, one a line:
//
//   # comment
//   frame 140 195            every point must lie within 1..W x 0..H (checked)
//   colour 3                 drawing colour: palette index 0..8 (1 light red, 2 light green,
//                            3 yellow, 4 light blue, 5 light magenta, 6 light cyan, 7 white)
//   stroke 10,20 15,30 ...   a line through the points (the pen is lifted before it)
//   loop 10,20 15,30 ...     the same, closed back to its first point
//   ellipse 30,40 12,10      a closed outline round the centre with the two radii; optionally the
//   ellipse 30,40 12,10 16 30  number of points and a turn of the first radius, in degrees
//   petals 30,40 14,6 8      a closed flower outline: 8 petals between the radii 14 and 6
//   fill 7 30,40             flood fill in palette colour 7 up to the border of that colour
//
// A labelled drawing also says where the module draws it and names its organs:
//
//   place -150 0 2.0 1.75    design origin and factors of the drawing on the screen
//   organ Mandibule          the organ's name (UTF-8; at most 30 characters of code page 437);
//     stroke ...             the lines up to "end" draw the organ
//     outline 10,20 ...      the pointing area: a convex outline of at most 10 sides, closed here
//     ref 15,25              the reference point of that outline
//   end
//
// An organ may have several outlines (a bent leg), each with its reference point; each makes one
// record of the .cor file, in the order written. The writer checks, on the screens of the EGA, CGA
// and Hercules displays with the module's own test, that every reference point lies inside its own
// outline and inside no other one, and that outlines and reference points keep to the organ's
// drawn lines.
//
// The .dat file: 129 bytes of preamble, the point count and a space, then one value a record, each
// after a CR LF: a sign character ('-' or '+'), at most three digits, a space. Values alternate X
// and Y. X = 0 lifts the pen, -1..-99 changes the colour, below -100 announces a fill at the next
// point.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cp437.h"
#include "kit_math.h"
#include "organ_outline.h"
#include "source_text.h"

namespace {

struct Point {
  int x, y;
};

using source::Fail;

// One pointing area of an organ, in drawing units, with the source line it came from.
struct Outline {
  std::vector<Point> points;  // closed: the last point repeats the first
  Point ref{};
  bool hasRef = false;
  int line = 0;
};

struct Organ {
  std::string name;           // code page 437
  int line = 0;
  std::vector<Outline> outlines;
  int minX = 9999, minY = 9999, maxX = -9999, maxY = -9999;  // of its drawn points
};

struct Drawing {
  std::vector<Point> points{{0, 0}};  // the first point is never drawn: the pen starts lifted
  int width = 999, height = 999;
  bool placed = false;
  double x0 = 0, y0 = 0, xf = 1, yf = 1;
  std::vector<Organ> organs;
  bool inOrgan = false;
};

Point ReadPoint(const std::string& text, const std::string& path, int line) {
  Point p{};
  char comma = 0;
  std::istringstream s(text);
  if (!(s >> p.x >> comma >> p.y) || comma != ',') Fail(path, line, "point X,Y attendu : " + text);
  return p;
}

std::vector<Point> ReadPoints(const std::vector<std::string>& args, size_t from, const std::string& path, int line) {
  std::vector<Point> pts;
  for (size_t i = from; i < args.size(); ++i) pts.push_back(ReadPoint(args[i], path, line));
  return pts;
}

void CheckInFrame(const Drawing& d, Point p, const std::string& path, int line) {
  if (p.x < 1 || p.x > d.width || p.y < 0 || p.y > d.height)
    Fail(path, line, "point hors du cadre : " + std::to_string(p.x) + "," + std::to_string(p.y));
}

void AddStroke(Drawing& d, const std::vector<Point>& pts, const std::string& path, int line) {
  if (pts.size() < 2) Fail(path, line, "un trait a au moins deux points");
  d.points.push_back({0, 0});
  for (const Point& p : pts) {
    CheckInFrame(d, p, path, line);
    d.points.push_back(p);
    if (d.inOrgan) {
      Organ& o = d.organs.back();
      o.minX = std::min(o.minX, p.x);
      o.maxX = std::max(o.maxX, p.x);
      o.minY = std::min(o.minY, p.y);
      o.maxY = std::max(o.maxY, p.y);
    }
  }
}

// A closed outline round (cx, cy): radius r(angle) for n points, turned by `turn` radians.
template <typename Radius>
std::vector<Point> Round(Point c, int steps, Radius radius, double turn = 0) {
  std::vector<Point> pts;
  for (int i = 0; i <= steps; ++i) {
    const double a = 2 * M_PI * (i % steps) / steps;
    const auto [rx, ry] = radius(a);
    const double u = rx * std::cos(a), v = ry * std::sin(a);
    pts.push_back({static_cast<int>(std::lround(c.x + u * std::cos(turn) - v * std::sin(turn))),
                   static_cast<int>(std::lround(c.y - u * std::sin(turn) - v * std::cos(turn)))});
  }
  return pts;
}

// --- Organ outlines

struct Screen {
  const char* name;
  int maxX, maxY;  // GetMaxX, GetMaxY
};
constexpr Screen Screens[] = {{"EGA", 639, 349}, {"CGA", 639, 199}, {"Hercules", 719, 347}, {"dessin", 640, 350}};

Point Design(const Drawing& d, Point p) {
  return {static_cast<int>(::Round(d.x0 + d.xf * p.x)), static_cast<int>(::Round(d.y0 + d.yf * p.y))};
}

OrganRecord Record(const Drawing& d, const Organ& o, const Outline& out) {
  OrganRecord r;
  r.name = o.name;
  r.count = static_cast<uint8_t>(out.points.size());
  for (size_t k = 0; k < out.points.size(); ++k) {
    const Point p = Design(d, out.points[k]);
    r.x[k] = static_cast<int16_t>(p.x);
    r.y[k] = static_cast<int16_t>(p.y);
  }
  const Point ref = Design(d, out.ref);
  r.refX = static_cast<int16_t>(ref.x);
  r.refY = static_cast<int16_t>(ref.y);
  return r;
}

// The record placed on a screen as the module places it.
OrganShape OnScreen(const OrganRecord& r, const Screen& s) {
  const double xs = s.maxX / 640.0, ys = s.maxY / 350.0;
  auto sx = [&](int v) { return static_cast<int>(::Round(v * xs)); };
  auto sy = [&](int v) { return static_cast<int>(::Round(v * ys)); };
  OrganShape shape;
  shape.count = r.count;
  for (int k = 0; k < r.count; ++k) {
    shape.x[k] = sx(r.x[k]);
    shape.y[k] = sy(r.y[k]);
  }
  shape.refX = sx(r.refX);
  shape.refY = sy(r.refY);
  ComputeSides(shape);
  return shape;
}

// Convex: every turn of the closed outline goes the same way, and they make one full turn.
bool Convex(const std::vector<Point>& pts) {
  const size_t n = pts.size() - 1;
  int sign = 0;
  double turning = 0;
  for (size_t k = 0; k < n; ++k) {
    const Point a = pts[k], b = pts[(k + 1) % n], c = pts[(k + 2) % n];
    const long cross = static_cast<long>(b.x - a.x) * (c.y - b.y) - static_cast<long>(b.y - a.y) * (c.x - b.x);
    const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    if (s == 0 || (sign != 0 && s != sign)) return false;
    sign = s;
    turning += std::fabs(std::atan2(static_cast<double>(cross),
                                    static_cast<double>(b.x - a.x) * (c.x - b.x) + static_cast<double>(b.y - a.y) * (c.y - b.y)));
  }
  return std::fabs(turning - 2 * M_PI) < 1e-6;
}

void CheckOrgans(const Drawing& d, const std::string& path) {
  constexpr int Margin = 6;  // drawing units an outline may stand off its organ's lines
  int records = 0;
  for (const Organ& o : d.organs) {
    if (o.outlines.empty()) Fail(path, o.line, "organe sans contour : " + cp437::ToUtf8(o.name));
    if (o.minX > o.maxX) Fail(path, o.line, "organe sans trait : " + cp437::ToUtf8(o.name));
    for (const Outline& out : o.outlines) {
      ++records;
      if (!out.hasRef) Fail(path, out.line, "contour sans point de référence (ref X,Y)");
      if (out.points.size() < 4) Fail(path, out.line, "un contour a au moins trois côtés");
      if (static_cast<int>(out.points.size()) > OrganMaxPoints) Fail(path, out.line, "un contour a au plus 10 côtés");
      if (!Convex(out.points)) Fail(path, out.line, "contour non convexe");
      for (const Point& p : out.points)
        if (p.x < o.minX - Margin || p.x > o.maxX + Margin || p.y < o.minY - Margin || p.y > o.maxY + Margin)
          Fail(path, out.line, "contour loin des traits de l'organe : " + std::to_string(p.x) + "," + std::to_string(p.y));
      if (out.ref.x < o.minX || out.ref.x > o.maxX || out.ref.y < o.minY || out.ref.y > o.maxY)
        Fail(path, out.line, "point de référence hors des traits de l'organe");
      const Point ref = Design(d, out.ref);
      if (ref.x <= 10 || ref.x >= 630 || ref.y <= 10 || ref.y >= 340)
        Fail(path, out.line, "point de référence hors de portée de la croix");
    }
  }
  if (records > MaxOrgans) Fail(path, 0, "plus de 25 contours d'organes");

  for (const Screen& s : Screens)
    for (const Organ& o : d.organs)
      for (const Outline& out : o.outlines) {
        const OrganShape own = OnScreen(Record(d, o, out), s);
        if (!OrganContains(own, own.refX, own.refY))
          Fail(path, out.line, std::string("point de référence hors de son contour (écran ") + s.name + ")");
        for (const Organ& other : d.organs)
          for (const Outline& theirs : other.outlines) {
            if (&theirs == &out) continue;
            if (OrganContains(OnScreen(Record(d, other, theirs), s), own.refX, own.refY))
              Fail(path, out.line, "point de référence dans le contour de " + cp437::ToUtf8(other.name) + " (ligne " +
                                       std::to_string(theirs.line) + ", écran " + s.name + ")");
          }
      }
}

// --- Reading

Drawing Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, 0, "impossible d'ouvrir le dessin");
  Drawing d;
  std::string text;
  int line = 0;
  while (source::NextLine(in, text, line)) {
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) continue;
    std::vector<std::string> args;
    for (std::string a; words >> a;) args.push_back(a);
    if (word == "frame") {
      if (args.size() != 2) Fail(path, line, "frame LARGEUR HAUTEUR");
      d.width = std::atoi(args[0].c_str());
      d.height = std::atoi(args[1].c_str());
    } else if (word == "colour") {
      const int c = args.size() == 1 ? std::atoi(args[0].c_str()) : -1;
      if (c < 1 || c > 8) Fail(path, line, "colour 1..8");
      d.points.push_back({-c, 0});
    } else if (word == "stroke" || word == "loop") {
      std::vector<Point> pts = ReadPoints(args, 0, path, line);
      if (word == "loop" && !pts.empty()) pts.push_back(pts.front());
      AddStroke(d, pts, path, line);
    } else if (word == "ellipse") {
      if (args.size() < 2 || args.size() > 4) Fail(path, line, "ellipse CX,CY RX,RY [POINTS [DEGRES]]");
      const Point c = ReadPoint(args[0], path, line), r = ReadPoint(args[1], path, line);
      const int steps = args.size() >= 3 ? std::atoi(args[2].c_str()) : std::max(8, (r.x + r.y) * 2);
      if (steps < 4 || steps > 200) Fail(path, line, "de 4 à 200 points");
      const double turn = args.size() == 4 ? std::atof(args[3].c_str()) * M_PI / 180 : 0;
      AddStroke(d, Round(c, steps, [&](double) { return std::pair<double, double>(r.x, r.y); }, turn), path, line);
    } else if (word == "petals") {
      if (args.size() != 3) Fail(path, line, "petals CX,CY R1,R2 N");
      const Point c = ReadPoint(args[0], path, line), r = ReadPoint(args[1], path, line);
      const int n = std::atoi(args[2].c_str());
      if (n < 3 || n > 24) Fail(path, line, "de 3 à 24 pétales");
      const int steps = n * 6;
      AddStroke(d, Round(c, steps, [&](double a) {
                  const double k = std::fabs(std::cos(a * n / 2));
                  const double radius = r.y + (r.x - r.y) * k;
                  return std::pair<double, double>(radius, radius * 0.85);
                }), path, line);
    } else if (word == "fill") {
      if (args.size() != 2) Fail(path, line, "fill COULEUR X,Y");
      const int c = std::atoi(args[0].c_str());
      if (c < 1 || c > 8) Fail(path, line, "fill 1..8");
      const Point p = ReadPoint(args[1], path, line);
      d.points.push_back({-(100 + c), 0});
      d.points.push_back(p);
      d.points.push_back({0, 0});
    } else if (word == "place") {
      if (args.size() != 4) Fail(path, line, "place X0 Y0 FACTEURX FACTEURY");
      d.placed = true;
      d.x0 = std::atof(args[0].c_str());
      d.y0 = std::atof(args[1].c_str());
      d.xf = std::atof(args[2].c_str());
      d.yf = std::atof(args[3].c_str());
    } else if (word == "organ") {
      if (d.inOrgan) Fail(path, line, "organe ouvert avant celui-ci : \"end\" manque");
      if (!d.placed) Fail(path, line, "\"place\" doit précéder les organes");
      const size_t at = text.find("organ") + 5;
      std::string name = text.substr(at);
      name.erase(0, name.find_first_not_of(" \t"));
      name.erase(name.find_last_not_of(" \t") + 1);
      const std::string coded = cp437::FromUtf8(name);
      if (name.empty()) Fail(path, line, "organ NOM");
      if (coded.find('?') != std::string::npos) Fail(path, line, "caractère hors de la page de code 437 : " + name);
      if (coded.size() > 30) Fail(path, line, "nom de plus de 30 caractères : " + name);
      d.organs.push_back({coded, line, {}});
      d.inOrgan = true;
    } else if (word == "outline") {
      if (!d.inOrgan) Fail(path, line, "outline hors d'un organe");
      Outline out;
      out.points = ReadPoints(args, 0, path, line);
      for (const Point& p : out.points) CheckInFrame(d, p, path, line);
      if (!out.points.empty()) out.points.push_back(out.points.front());
      out.line = line;
      d.organs.back().outlines.push_back(out);
    } else if (word == "ref") {
      if (!d.inOrgan || d.organs.back().outlines.empty()) Fail(path, line, "ref sans contour avant lui");
      Outline& out = d.organs.back().outlines.back();
      if (out.hasRef || args.size() != 1) Fail(path, line, "un point de référence par contour : ref X,Y");
      out.ref = ReadPoint(args[0], path, line);
      out.hasRef = true;
    } else if (word == "end") {
      if (!d.inOrgan) Fail(path, line, "end sans organe ouvert");
      d.inOrgan = false;
    } else {
      Fail(path, line, "mot inconnu : " + word);
    }
  }
  if (d.inOrgan) Fail(path, line, "\"end\" manque à la fin du dernier organe");
  d.points.push_back({0, 0});  // the count's last point: only its X is read
  if (d.points.size() > 2000) Fail(path, line, "plus de 2000 points");
  CheckOrgans(d, path);
  return d;
}

void Record(std::string& out, int v) {
  out += "\r\n";
  out += v < 0 ? '-' : '+';
  out += std::to_string(std::abs(v));
  out += ' ';
}

bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage : make_drawing DESSIN.txt FICHIER.dat [ORGANES.cor]\n";
    return 2;
  }
  const Drawing d = Read(argv[1]);
  if (argc == 4 && d.organs.empty()) Fail(argv[1], 0, "un fichier d'organes est demandé mais le dessin n'en nomme aucun");
  if (argc == 3 && !d.organs.empty()) Fail(argv[1], 0, "le dessin nomme des organes : donnez aussi le fichier .cor");

  std::string out = "APIVOL - dessin vectoriel";
  out.resize(129, ' ');
  out += std::to_string(d.points.size()) + " ";
  for (const Point& p : d.points) {
    if (std::abs(p.x) > 999 || std::abs(p.y) > 999) Fail(argv[1], 0, "valeur de plus de trois chiffres");
    Record(out, p.x);
    Record(out, p.y);
  }
  out += "\r\n";
  if (out.size() > 10000)
    Fail(argv[1], 0, "le fichier dépasse les 10000 octets lus (" + std::to_string(out.size()) + ")");
  if (!Write(argv[2], out)) return 1;
  if (argc == 3) return 0;

  std::string organs;
  for (const Organ& o : d.organs)
    for (const Outline& outline : o.outlines) {
      std::array<uint8_t, OrganRecordBytes> bytes{};
      EncodeOrganRecord(Record(d, o, outline), bytes.data());
      organs.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
  return Write(argv[3], organs) ? 0 : 1;
}

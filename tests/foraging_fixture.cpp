#include "foraging_fixture.h"

#include <cmath>
#include <cstdlib>

#include "files.h"
#include "flights.h"
#include "kit_math.h"
#include "kit_state.h"
#include "scenes.h"

namespace foragingtest {

namespace {

constexpr int Step = 5;    // pixels of one arrow key
constexpr int Burst = 7;   // moves before the pointer would speed up

bool InHitBox(const Field& f, int x, int y) {
  for (int i = 0; i < 7; ++i)
    for (int j = 1; j <= 4; ++j)
      if (FlowerHitBox(f.x[i][j], f.y[i][j]).Takes(x, y)) return true;
  return HiveHitBox(f.xs, f.ys).Takes(x, y);
}

}  // namespace

Field FieldOn(const Display& d) {
  std::string file = harness::ReadFile(harness::PackageProgram("A7P5.bin"));
  Field f{};
  f.xs = DesignXScale(d.mode);
  f.ys = DesignYScale(d.mode);
  PathBuffer = reinterpret_cast<uint8_t*>(file.data());
  PathBytes = static_cast<uint16_t>(file.size());
  PathOffset = 139;
  XScale = f.xs;
  YScale = f.ys;
  ParsePaths();
  PreparePaths(Round(80 * f.xs), Round(40 * f.ys), 1.5 * f.xs, 1.5 * f.ys);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j <= 4; ++j) {
      f.x[i][j] = Waypoints[i][j].x;
      f.y[i][j] = Waypoints[i][j].y;
    }
  PathBuffer = nullptr;
  return f;
}

Pupil::Pupil(const Display& d) : field_(FieldOn(d)) {
  px_ = Round(bx_ * field_.xs);
  py_ = Round(by_ * field_.ys);
}

std::string Pupil::MoveTo(int sx, int sy) {
  // The pointer takes the keys once it runs: the panel before it has gone.
  std::string s = "wait 300\n";
  int moves = 0;
  auto keys = [&](int count, const char* positive, const char* negative) {
    for (int k = 0; k < std::abs(count); ++k) {
      if (moves > 0 && moves % Burst == 0) s += "wait 200\n";
      s += std::string("key ") + (count > 0 ? positive : negative) + "\n";
      ++moves;
    }
  };
  const int nx = Round((sx - px_) / double(Step)), ny = Round((sy - py_) / double(Step));
  keys(nx, "RIGHT", "LEFT");
  keys(ny, "DOWN", "UP");
  px_ += nx * Step;
  py_ += ny * Step;
  s += "key ENTER\n";
  // The place comes back in design units, and goes out again to the screen for the next pointing.
  bx_ = Round(px_ / field_.xs);
  by_ = Round(py_ / field_.ys);
  px_ = Round(bx_ * field_.xs);
  py_ = Round(by_ * field_.ys);
  return s;
}

std::string Pupil::ClickAt(int sx, int sy) {
  bx_ = Round(sx / field_.xs);
  by_ = Round(sy / field_.ys);
  px_ = Round(bx_ * field_.xs);
  py_ = Round(by_ * field_.ys);
  // As a pupil does: the mouse moved there first, then the click.
  return "wait 300\nmouse " + std::to_string(sx) + " " + std::to_string(sy) + "\nwait 200\nclick left\n";
}

std::string Pupil::Flower(int species, int j) {
  return MoveTo(field_.x[species][j] + 3, field_.y[species][j] + 2);
}
std::string Pupil::ClickFlower(int species, int j) {
  return ClickAt(field_.x[species][j] + 3, field_.y[species][j] + 2);
}
std::string Pupil::Hive() { return MoveTo(Round(87 * field_.xs), Round(185 * field_.ys)); }
std::string Pupil::ClickHive() { return ClickAt(Round(87 * field_.xs), Round(185 * field_.ys)); }

std::string Pupil::Beside() {
  // The first place of the field, from its middle outwards, with nothing to press within 3 pixels.
  const int cx = Round(320 * field_.xs), cy = Round(190 * field_.ys);
  for (int r = 0; r < 200; ++r)
    for (int dx = -r; dx <= r; ++dx) {
      const int x = cx + dx, y = cy + r;
      bool clear = true;
      for (int ox = -3; ox <= 3 && clear; ++ox)
        for (int oy = -3; oy <= 3 && clear; ++oy) clear = !InHitBox(field_, x + ox, y + oy);
      if (clear) return MoveTo(x, y);
    }
  return "";
}

std::string Answer(const std::string& line, const std::string& key) {
  return "until " + line + "\nkey " + key + "\n";
}

std::string ToFirstTripBy(const std::string& key) {
  // A key stops the flights before each panel.
  return "key ENTER\nuntil FAITES VOTRE CHOIX\nkey ENTER\nuntil (touche)-suite\nwait 1500\nkey SPACE\n" +
         Answer("de ces butineuses", key) + "wait 500\nkey SPACE\n" + Answer("l'une d'entre elles ", key) +
         "wait 500\nkey SPACE\n" + Answer("pour butiner", key);
}

const std::string ToFirstTrip = ToFirstTripBy("ENTER");

int ProposedSpecies(const harness::Run& run, const std::string& name) {
  const auto pic = run.Snap(name);
  if (pic.width != 640) return -1;
  // Species 0 is the yellow mark, species k a head in EGA colour k + 1.
  constexpr uint32_t heads[7] = {0xFFFF55, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA};
  for (int y = 118; y <= 132; ++y)
    for (int x = 22; x <= 38; ++x)
      for (int k = 0; k < 7; ++k)
        if (pic.At(x, y) == heads[k]) return k;
  return -1;
}

harness::Run RunModule(const Display& d, const std::string& script) {
  return apivoltest::RunApivol({.script = apivoltest::ToMainMenu + script,
                                .config = {.driver = d.driver},
                                .dataDir = DosPath(APIVO_DIR),
                                .env = {{"APIVOL_DISPLAY", d.name}, {"APIVOL_IDLE", "10"}}});
}

}  // namespace foragingtest

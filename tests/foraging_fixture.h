// Foraging as a pupil would, through the real APIVOL: where the field's flowers stand on each display,
// and input scripts that move the pointer there with the arrow keys (in bursts short enough that the
// pointer does not speed up) or with the mouse, and press.
#pragma once
#include <cstdint>
#include <string>

#include "apivol_fixture.h"
#include "screen_modes.h"

namespace foragingtest {

struct Display {
  const char* name;        // APIVOL_DISPLAY
  uint8_t driver;          // byte 3 of par_ab.dat
  const ScreenMode& mode;  // GetMaxX, GetMaxY, the aspect, as the scenes' geometry has them
};
inline constexpr Display Ega{"ega", 3, ScreenModes[0]}, Cga{"cga", 1, ScreenModes[1]},
    Hercules{"hercules", 7, ScreenModes[2]};

// The field of A7P5.bin as the module prepares it on a display: screen pixels of the hive's point and
// of flower j (1..4) of species i.
struct Field {
  double xs, ys;  // XScale, YScale
  int x[7][5], y[7][5];
};
Field FieldOn(const Display& d);

// Script lines of a pupil at the pointer, which starts a visit at design (90, 190).
class Pupil {
 public:
  explicit Pupil(const Display& d);
  const Field& field() const { return field_; }
  // Arrow keys to the flower, or the hive, or a place beside every flower; then ENTREE.
  std::string Flower(int species, int j);
  std::string Hive();
  std::string Beside();
  // A left click on the flower or the hive.
  std::string ClickFlower(int species, int j);
  std::string ClickHive();
  // Where the pointer is, in screen pixels.
  int x() const { return px_; }
  int y() const { return py_; }

 private:
  std::string MoveTo(int sx, int sy);
  std::string ClickAt(int sx, int sy);
  Field field_;
  int bx_ = 90, by_ = 190;  // design position kept between pointings
  int px_ = 0, py_ = 0;     // screen position
};

// The script of a press's verdict: wait for its line, then a key (ENTREE unless said) to take the
// panel away.
std::string Answer(const std::string& line, const std::string& key = "ENTER");

// From the main menu: the module, the observation with its two panels, to the first trip's panel taken
// away, each panel by `key`.
std::string ToFirstTripBy(const std::string& key);
extern const std::string ToFirstTrip;

// Which species' flower the module proposes beside the field in the snapshot `name` (EGA colours),
// -1 when none is seen.
int ProposedSpecies(const harness::Run& run, const std::string& name);

harness::Run RunModule(const Display& d, const std::string& script);

}  // namespace foragingtest

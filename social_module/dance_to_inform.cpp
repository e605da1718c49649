// "Danser pour informer": a flower appears on the terrain; the pupil points at the dance of the chart
// that tells where it is.
#include <string>
#include <string_view>

#include "announce_change.h"
#include "background_stack.h"
#include "confirm.h"
#include "cp437.h"
#include "dance_chart.h"
#include "dance_exercises.h"
#include "dance_model.h"
#include "dance_player.h"
#include "dos.h"
#include "display_setup.h"
#include "graph.h"
#include "info_panel.h"
#include "journal.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "panel_text.h"
#include "pointer.h"
#include "score.h"
#include "screen_images.h"
#include "sociale_state.h"
#include "sprites.h"
#include "terrain.h"
#include "text_boxes.h"

uint8_t ChartRecording(int row, int column) {
  int r = (3 - row) * 4 + (3 - column) + 5;
  if (r > 15) r -= 16;
  return static_cast<uint8_t>(r);
}

namespace {

constexpr int ChartCell = 27, PointerWait = 20;
constexpr int TerrainY = 125;  // the comb sits lower, under the chart

bool Cga() { return GraphDriver == CGA; }
int ChartX() { return Cga() ? ScaleX(25) : ScaleX(45); }

const PanelText& QuestionText() {
  static const PanelText t =
      MakePanelText({"Indiquez la danse", "qui correspond", "à la fleur"_cp, "se trouvant", "sur le terrain."});
  return t;
}

// Where the counter stands (design coordinates): between the chart and the terrain, or on CGA, where
// the chart reaches the terrain, in the terrain's top left corner.
struct ScorePlace {
  int x, y;
};
ScorePlace ScoreAt() { return Cga() ? ScorePlace{287, 43} : ScorePlace{180, 28}; }

// The key line under the comb picture, and the panels above it. On CGA's 200 rows the panels stand a
// little higher, between the chart and the key line, and the line is shorter: it ends before the
// terrain's bottom letter.
struct KeysLayout {
  std::string_view keys;
  int keysX, keysY;
  int panelsY;  // the question and the answer
};
KeysLayout Keys() {
  // Code page 437 characters 24 to 27: the arrows up, down, right and left.
  if (Cga()) return {"(\x18\x19\x1a\x1b" "ENTREE) (ESC)-quitter", 3, 330, 221};
  return {"(\x18\x19\x1a\x1b ENTREE)-Choix   (ESC)-quitter", 5, 335, 237};
}

// A flower at random on the terrain, more than 50 pixels from the hive, and off the counter; its
// distance in kilometres (80 pixels a kilometre).
double ChooseFlower(int& fx, int& fy) {
  const BoxArea score = ScoreArea(ScoreAt().x, ScoreAt().y);
  int angle = 0, distance = 0;
  do {
    const int range = DanceState.TerrainRadius - 15;
    int dx = Random(static_cast<uint16_t>(range));
    if (Random(2) == 0) dx = -dx;
    int dy = Random(static_cast<uint16_t>(range));
    if (Random(2) == 0) dy = -dy;
    fx = HiveX + dx;
    fy = HiveY + dy;
    LocateFromHive(fx, fy, angle, distance);
  } while (distance <= 50 || (fx + 4 >= score.x1 && fx - 4 <= score.x2 && fy + 4 >= score.y1 && fy - 4 <= score.y2));
  return distance / 80.0;
}

// The cells of the chart in design coordinates: the first one's corner and their size. On CGA the
// chart picture keeps its pixels (it is not scaled) and stands further left.
struct ChartGrid {
  int left, top, width, height;
};
ChartGrid Grid() {
  if (!Cga()) return {48, 19, ChartCell, ChartCell};
  return {static_cast<int>(Round((ChartX() + 3) / XScale)), static_cast<int>(Round(19 / YScale)),
          static_cast<int>(Round(ChartCell / XScale)), static_cast<int>(Round(ChartCell / YScale))};
}

// The pupil's answers for the flower of sector s: 100 right at once, 101 right at the second try, 2
// wrong twice, fewer when ESC ended the trial. The chart pointer stays where it was left.
int AskTheDance(uint8_t s, int& px, int& py) {
  const ChartGrid g = Grid();
  int tries = 0;
  do {
    LastKey = PointAt(px, py, {.step = ChartCell, .xMin = g.left, .xMax = g.left + 4 * g.width, .yMin = g.top,
                               .yMax = g.top + 4 * g.height, .wait = PointerWait, .image = Glyphs[35]});
    if (LastKey != KeyEnter) continue;
    const int column = static_cast<int>(Trunc((px - g.left) / static_cast<double>(g.width)));
    const int row = static_cast<int>(Trunc((py - g.top) / static_cast<double>(g.height)));
    if (SameOrNeighbour(ChartRecording(row, column), s)) {
      tries += 100;
      ShowScore(ScoreAt().x, ScoreAt().y, true);
    } else {
      ShowScore(ScoreAt().x, ScoreAt().y, false);
      tries += 1;
    }
  } while (tries <= 1 && LastKey != KeyEsc);
  return tries;
}

// Shows the dance that was to be found, under the answer panel.
void ShowTheDance(uint8_t s, double km) {
  RestoreBackground();
  if (Cga()) PutScreenImage(1, ScaleY(TerrainY), TerrainImage);
  ShowInfoPanel(MakePanelText({"Observez la danse", "qui correspond", "à la fleur que"_cp, "vous deviez trouver",
                               "touche-suite"}),
                15, Keys().panelsY + 3, ClrRed);
  PlayDance(s, km, 1, 10, XScale, YScale);
  if (Cga()) PutScreenImage(ChartX(), 17, DanceChartImage);
  RestoreBackground();
  ShowInfoPanel(QuestionText(), 20, Keys().panelsY, ClrBlue);
}

// A flower colour for a mark on the black terrain: on CGA and Hercules the flower colours are all the
// background's, so the mark takes the ink there (its line style still tells the result).
uint8_t MarkColour(uint8_t flowerColour) { return flowerColour == ClrBlack ? ClrWhite : flowerColour; }

// The trial number left on the terrain where the flower was: plain when found at once, circled
// dotted when found at the second try, circled thick when missed.
void MarkTheTrial(int trial, int tries, int fx, int fy) {
  const std::string number = std::to_string(trial);
  const bool circled = tries != 100;
  if (tries == 100) {
    SetLineStyle(SolidLn, 0, NormWidth);
    SetColor(ClrLightCyan);
  } else if (tries == 101) {
    SetColor(MarkColour(FlowerColours[ClrMagenta]));
    SetLineStyle(DottedLn, 0, NormWidth);
  } else {
    SetColor(MarkColour(FlowerColours[ClrRed]));
    SetLineStyle(DottedLn, 0, ThickWidth);
  }
  OutTextXY(fx - 4, fy - 4, number);
  if (circled) Ellipse(fx, fy, 0, 360, 8 * static_cast<int>(number.size()), 8);
}

}  // namespace

void DanceToInform() {
  Successes = 0;
  Failures = 0;
  int px = 112, py = 86;
  DrawDanceScene("DANSER POUR INFORMER", TerrainY);
  PutScreenImage(ChartX(), 17, DanceChartImage);
  DrawTextBox(60, 2, "Les danses", ClrLightCyan, ClrBlack, ClrLightCyan, false, false);
  DrawTextBox(Keys().keysX, Keys().keysY, Keys().keys, ClrYellow, ClrBlue, ClrWhite, false, false);
  ShowInfoPanel(QuestionText(), 20, Keys().panelsY, ClrBlue);
  uint8_t trial = 0;
  while (true) {
    ++trial;
    AnnounceChange(trial);
    int fx = 0, fy = 0;
    const double km = ChooseFlower(fx, fy);
    const uint8_t s = DanceSector(fx, fy);
    PutImage(fx - 4, fy - 4, Glyphs[32], NormalPut);
    const int tries = AskTheDance(s, px, py);
    const bool escaped = LastKey == KeyEsc;
    if (tries == 2) ShowTheDance(s, km);
    SetFillStyle(SolidFill, ClrBlack);
    Bar(fx - 4, fy - 4, fx + 4, fy + 4);
    if (ConfigRecord[CfgErrorCircles] == 'O' && !escaped && tries >= 2) MarkTheTrial(trial, tries, fx, fy);
    SetLineStyle(SolidLn, 0, NormWidth);
    if (escaped) {
      if (AskConfirm(QuitConfirmText(), 100, 100)) {
        RestoreBackground();
        JournalScore("DANSER POUR INFORMER", Successes, Failures);
        return;
      }
    }
  }
}

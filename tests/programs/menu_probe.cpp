// A program that runs the kit's menu engine, pointer or sprite store and reports what they left behind.
//
// KIT_PROBE names the service; the other KIT_* variables are its parameters. Results go as
// "name=value" lines into probe.txt in the current directory; what the screen shows is read from the
// trace and the snapshots.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "background_stack.h"
#include "crt.h"
#include "display_setup.h"
#include "files.h"
#include "graph.h"
#include "hint_lines.h"
#include "kit_state.h"
#include "menus.h"
#include "mouse_access.h"
#include "pointer.h"
#include "probe_report.h"
#include "program.h"
#include "screen_images.h"
#include "sprites.h"

namespace {

using probe::IntParam;
using probe::Param;
using probe::Report;
bool Flag(const char* name, bool fallback) { return IntParam(name, fallback ? 1 : 0) != 0; }

std::vector<int> Numbers(const std::string& list) {
  std::vector<int> out;
  size_t start = 0;
  while (start < list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    out.push_back(std::stoi(list.substr(start, comma - start)));
    start = comma + 1;
  }
  return out;
}

// The display KIT_DRIVER (EGA unless said) set up as a program does at start; graphics is opened here
// or, with sprites, by BuildSprites.
void SetUpDisplay(bool sprites) {
  ConfigRecord[CfgDriver] = static_cast<uint8_t>(IntParam("KIT_DRIVER", EGA));
  GraphDriver = ConfigRecord[CfgDriver];
  SetupDisplay();
  SpeedFactor = 1;
  if (sprites) {
    LoadGlyphFont();
    BuildSprites(1);
  } else {
    OpenGraphics();
  }
  MouseFunction(0);  // the driver's range fits the graphics screen
}

// Vertical stripes of every colour, so that a piece of screen put back in the wrong place shows.
void DrawStripes() {
  for (int x = 0; x <= GetMaxX(); x += 16) {
    SetFillStyle(SolidFill, static_cast<uint16_t>(x / 16 % 15 + 1));
    Bar(x, 0, x + 15, GetMaxY());
  }
}

uint64_t ScreenSum() {
  uint64_t s = 0;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x) s = s * 31 + GetPixel(x, y);
  return s;
}

// A panel of KIT_ITEMS items (4 unless said) under the title KIT_TITLE, run with the KIT_* flags;
// KIT_SCRIPT_KEYS (decimal codes) runs it in ScriptMode from KIT_SCRIPT_INDEX.
void ProbePanel() {
  SetUpDisplay(false);
  KeepSingleSpacing = static_cast<uint8_t>(IntParam("KIT_KEEP_SINGLE"));
  InputMaxLen = static_cast<uint8_t>(IntParam("KIT_INPUT_MAX"));
  if (Flag("KIT_STRIPES", false)) DrawStripes();
  if (Flag("KIT_HINT", false)) ShowChoiceHint();
  const uint64_t before = ScreenSum();
  const std::string_view items[] = {"Observer", "Dresser", "Morphologie", "QUITTER", "Cinq", "Six"};
  PanelText text;
  text.line[0] = Param("KIT_TITLE", "Menu");
  const int count = IntParam("KIT_ITEMS", 4);
  for (int i = 0; i < count; ++i) text.line[i + 1] = items[i];
  if (!Param("KIT_SCRIPT_KEYS").empty()) {
    ScriptMode = true;
    ScriptKeys.setLength(0);
    for (int code : Numbers(Param("KIT_SCRIPT_KEYS"))) ScriptKeys += static_cast<char>(code);
    ScriptIndex = static_cast<uint8_t>(IntParam("KIT_SCRIPT_INDEX"));
  }
  ConfigRecord[CfgAlwaysTrained] = 'N';
  const uint8_t result =
      RunPanel(text, {.centre = Flag("KIT_CENTRE", false),
                      .draw = Flag("KIT_DRAW", true),
                      .x = IntParam("KIT_X", 100),
                      .y = IntParam("KIT_Y", 50),
                      .spacing = static_cast<uint8_t>(IntParam("KIT_SPACING", 1)),
                      .titleClr = ClrWhite,
                      .itemClr = ClrYellow,
                      .fillClr = ClrBlue,
                      .selected = static_cast<uint8_t>(IntParam("KIT_SELECTED", 1)),
                      .saveBg = Flag("KIT_SAVE", false),
                      .centreLines = Flag("KIT_CENTRE_LINES", false),
                      .interactive = Flag("KIT_INTERACTIVE", true),
                      .restoreBg = Flag("KIT_RESTORE", false)});
  Report("Result", result);
  Report("LastKey", LastKey);
  Report("InputText", InputText.str());
  Report("Trained", std::string(1, static_cast<char>(ConfigRecord[CfgAlwaysTrained])));
  Report("ScriptIndex", ScriptIndex);
  Report("SavedCount", SavedCount);
  Report("ScreenKept", ScreenSum() == before ? 1 : 0);
  if (SavedCount > 0) {
    // The area saved under the panel: where, and its size from the image header.
    const SavedBackground& top = SavedBackgrounds[SavedCount - 1];
    Report("SavedAt", std::to_string(top.x) + "," + std::to_string(top.y));
    Report("SavedSize", std::to_string(top.image[0] + 256 * top.image[1] + 1) + "x" +
                            std::to_string(top.image[2] + 256 * top.image[3] + 1));
  }
}

// PointAt from KIT_X, KIT_Y with the KIT_* parameters, over a black screen (or stripes).
void ProbePointer() {
  SetUpDisplay(true);
  if (Flag("KIT_STRIPES", false)) DrawStripes();
  if (Flag("KIT_HINT", false)) ShowContinueHint();
  const uint64_t before = ScreenSum();
  int x = IntParam("KIT_X", 100), y = IntParam("KIT_Y", 100);
  const uint8_t key =
      PointAt(x, y, {.step = IntParam("KIT_STEP", 5), .xMin = IntParam("KIT_XMIN", 10),
                     .xMax = IntParam("KIT_XMAX", 630), .yMin = IntParam("KIT_YMIN", 10),
                     .yMax = IntParam("KIT_YMAX", 340), .wait = IntParam("KIT_WAIT", 20),
                     .accelerate = Flag("KIT_ACCEL", false), .image = Glyphs[IntParam("KIT_IMAGE", 35)],
                     .oriented = Flag("KIT_ORIENTED", false)});
  Report("Result", key);
  Report("X", x);
  Report("Y", y);
  Report("ScreenKept", ScreenSum() == before ? 1 : 0);
  // The mouse range is the whole screen but its edge again.
  SetMousePosition(0, 0);
  MouseFunction(MouseRead);
  Report("RangeLow", std::to_string(MouseX) + "," + std::to_string(MouseY));
  SetMousePosition(10000, 10000);
  MouseFunction(MouseRead);
  Report("RangeHigh", std::to_string(MouseX) + "," + std::to_string(MouseY));
}

// The 8 x 8 pixels of an area as hexadecimal digits, a row after the other.
std::string Pixels(int x0, int y0) {
  std::string s;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) s += "0123456789abcdef"[GetPixel(x0 + x, y0 + y) & 15];
  return s;
}

std::string Hex(const uint8_t* bytes, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    s += "0123456789abcdef"[bytes[i] >> 4];
    s += "0123456789abcdef"[bytes[i] & 15];
  }
  return s;
}

// Every glyph as DrawGlyph draws it and as BuildSprites stored it; with KIT_SHEET, a sheet of all of
// them six times enlarged, numbered, each on a blue square.
void ProbeGlyphs() {
  SetUpDisplay(true);
  Report("ModeAfter", GetGraphMode());
  Report("BlankAfter", ScreenSum() == 0 ? 1 : 0);
  Report("Background0", Hex(BeeBackground[0], 4 + 4 * 8));
  std::string stored[GlyphCount];
  for (int i = 0; i < GlyphCount; ++i) {
    Report("Image." + std::to_string(i), Hex(Glyphs[i], 12));
    PutImage(0, 1, Glyphs[i], NormalPut);
    stored[i] = Pixels(0, 1);
    Report("Stored." + std::to_string(i), stored[i]);
    DrawGlyph(i);
    Report("Drawn." + std::to_string(i), Pixels(0, 1));
  }
  if (!Flag("KIT_SHEET", false)) return;
  ClearDevice();
  constexpr int Zoom = 6, Columns = 11, CellW = 58, CellH = 84;
  for (int i = 0; i < GlyphCount; ++i) {
    const int left = 2 + CellW * (i % Columns), top = 14 + CellH * (i / Columns);
    SetColor(ClrYellow);
    OutTextXY(left + 16, top - 12, std::to_string(i));
    for (int p = 0; p < 64; ++p) {
      const int v = stored[i][p] <= '9' ? stored[i][p] - '0' : stored[i][p] - 'a' + 10;
      SetFillStyle(SolidFill, v == 0 ? ClrBlue : v);
      const int x = left + Zoom * (p % 8), y = top + Zoom * (p / 8);
      Bar(x, y, x + Zoom - 1, y + Zoom - 1);
    }
  }
  SetColor(ClrWhite);
  OutTextXY(2, 340, "glyphes de figabz.bin, x6");
  while (!KeyPressed()) {
  }
}

// A picture of ronds.map drawn and saved as adapte saves it, then read back as sociale reads it.
void ProbeImageRoundTrip() {
  SetUpDisplay(false);
  for (int i = 0; i < 12; ++i) {
    SetColor(static_cast<uint16_t>(i + 1));
    Circle(58, 64, 4 * i + 4);
  }
  const uint64_t drawn = ScreenSum();
  const uint16_t reserved = ImageSize(0, 10, 116, 119);
  std::vector<uint8_t> buffer(reserved);
  GetImage(0, 10, 115, 118, buffer.data());
  DosFile f;
  Assign(f, "ronds.map");
  Rewrite(f, 1);
  BlockWrite(f, buffer.data(), reserved);
  Close(f);
  ClearDevice();
  ScreenImage picture = ReadScreenImage("ronds.map", 200, 91, 313, 199);
  Report("Written", reserved);
  Report("Read", picture.size);
  PutScreenImage(0, 10, picture);
  Report("Same", ScreenSum() == drawn ? 1 : 0);
  ReleaseScreenImage(picture);
}

// KIT_FILE read with the rectangle KIT_RECT (x1,y1,x2,y2) and put at 300, 100; ProgramPath KIT_PATH.
void ProbeImage() {
  SetUpDisplay(false);
  ProgramPath = Param("KIT_PATH");
  const std::vector<int> r = Numbers(Param("KIT_RECT", "0,0,7,7"));
  ScreenImage picture = ReadScreenImage(Param("KIT_FILE", "ruche.map"), r[0], r[1], r[2], r[3]);
  Report("Read", picture.size);
  PutScreenImage(300, 100, picture);
  Report("Pixel", GetPixel(300, 100));
  Report("Blank", ScreenSum() == 0 ? 1 : 0);
  ReleaseScreenImage(picture);
}

void Body() {
  const std::string probe = Param("KIT_PROBE");
  if (probe == "panel") ProbePanel();
  else if (probe == "pointer") ProbePointer();
  else if (probe == "glyphs") ProbeGlyphs();
  else if (probe == "roundtrip") ProbeImageRoundTrip();
  else if (probe == "image") ProbeImage();
  else Report("unknown", probe);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "menu_probe", Body); }

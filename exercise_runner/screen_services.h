// Screen services of the exercise runner: its colours, the mouse, the clickable key zones of the
// prompt lines, and the waits for a key or a click.
#pragma once
#include <cstdint>
#include <string_view>

#include "exercise_format.h"

// The nine colours of the runner (text-mode colour numbers; 128 blinks).
struct RunnerColourSet {
  uint8_t PromptBack;    // bottom prompt lines, highlighted preselected file, ticked cells, "NON"
  uint8_t ModelText;     // model answers, comments on wrong answers, the preselected file
  uint8_t QuestionBack;  // question texts and the fill-in title
  uint8_t AltBack;       // the fill-in correction prompt; on Hercules the propositions
  uint8_t NormalText;    // ordinary text; as a background, the highlighted file and "OUI"
  uint8_t TypedText;     // text typed into holes, accepted answers
  uint8_t NormalBack;    // screen background
  uint8_t HighText;      // highlighted text
  uint8_t BlinkText;     // blinking black: the expected letter
};
extern RunnerColourSet RunnerColours;
extern bool Hercules;  // the display is a Hercules monochrome card

// Colour display values, then the Hercules column when DetectGraph reports driver 7.
void SetRunnerColours();

// The mouse registers of interrupt 33h and the text cell under the pointer (from 0).
struct MouseRegisters {
  uint16_t ax, bx, cx, dx;
  int column, row;
};
extern MouseRegisters MouseState;

// Interrupt 33h with the registers of MouseState (function in ax); stores the results back and
// recomputes the pointer cell.
void CallMouse();
void ResetMouse();
void ShowPointer();
void HidePointer();
void ReadMouse();                    // function 3: buttons and position
void MovePointer(int x, int y);      // function 4
bool ButtonDown();                   // after ReadMouse: some button is down
bool LeftButton();
void WaitNoButton();                 // polls until no button is down (from the last reading)
void WaitKeyOrButton();              // polls until a key is waiting or a button is down
void MousePause(int n);              // up to n - 1 polls and Delay(1), stopped by a button

// Clickable zones of a prompt line, in text cells counted from 0.
struct KeyZone {
  int firstColumn, firstRow, lastColumn, lastRow;
  uint8_t key;
};
constexpr int MaxKeyZones = 10;
struct KeyZoneSet {
  KeyZone zones[MaxKeyZones];
  int count;
};
extern KeyZoneSet KeyZones;

void SetKeyZones(std::string_view prompt, int column, int row);
uint8_t KeyAtMouse();

// The last decision key of a questionnaire (and of the waits below), upper case.
extern uint8_t QuizKey;
void WaitKeyOrZone();
// A key read for a decision, upper case; an extended key (both its bytes taken) gives 0.
uint8_t ReadDecisionKey();

// Text upper-cased, with the accented vowels of French turned into their plain capital.
RunnerText FoldText(std::string_view text);
uint8_t UpCase(uint8_t c);

// The key-help line "(↑→↓← et ENTREE)-choix (ESC)-suite", centred on a row, with its zones.
void ShowKeyHelp(int row);
extern const std::string_view KeyHelpLine;

// Writing on the text screen: ink and background, and a text at a cell. Texts stay on the screen:
// rows outside 1 .. 25 are not written, a text is cut at column 80 (79 on the last row, so that the
// screen never scrolls), and the control characters that would move the cursor show as spaces.
void SetColours(uint8_t ink, uint8_t back);
void PutText(int column, int row, std::string_view text);
void PlaceCursor(int column, int row);

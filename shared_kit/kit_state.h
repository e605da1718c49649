// The program-wide state of the kit: one instance in each program that links it (APIVOL, sociale),
// set at start and kept for the whole run. Everything is zero at program start unless set by the
// start-up services.
#pragma once
#include <cstdint>

#include "config_layout.h"
#include "pstring.h"

// --- Configuration and start-up

// The 256 bytes of par_ab.dat as last read (or as changed in memory), in the layout of
// config_layout.h. Byte 0 is the length byte of the stored string and is carried unchanged; bytes
// 1..255 are the fields.
extern PString<255> ConfigRecord;
static_assert(sizeof(PString<255>) == ConfigBytes, "par_ab.dat holds one record of 256 bytes");

extern uint16_t TimingWord;       // animation timing of the machine, bytes 1 (high) and 2 (low)
extern int16_t GraphDriver;       // BGI driver, from byte 3
extern int16_t GraphMode;
extern PString<50> DataPath;      // directory of the data files: empty or ending with '\' or ':'
extern PString<50> ProgramPath;   // the same text: where the other program and its files are
extern double SpeedFactor;        // result of the speed test; 1 on a machine whose Delay is exact
extern double Aspect;             // Xasp / Yasp
extern double XScale, YScale;     // GetMaxX / 640, GetMaxY / 350

// Colour slots: drawing code takes its colours from them, so that monochrome displays get 0 and 1.
// SetupDisplay fills all but ClrBrown and ClrLightGray, which stay 0.
extern uint8_t ClrBlack, ClrBlue, ClrLightGreen, ClrRed, ClrMagenta, ClrBrown, ClrLightGray,
    ClrLightCyan, ClrYellow, ClrWhite, ClrLightRed;
extern uint8_t FlowerColours[16];  // colour index minus one of each flower species

extern int16_t FlightStep, FineStep;  // animation steps in pixels
extern int16_t StepSize;              // the step in use
extern int16_t MenuPitch, MenuTop;    // rows of the full-screen module menus
extern int16_t HiveX, HiveY;          // the hive of the dance module, on the screen
extern uint8_t KeepSingleSpacing;     // set only by sociale
extern uint8_t StopOnS;               // set only by sociale: 'S' also ends a text entry
extern bool FirstBeeAtOnce;           // the flight player's flag, cleared when graphics opens

// --- Screen panels and prompts

// The key that ended the last panel, text entry, wait or pointing: 13 ENTREE or a left click, 27 ESC
// or a right click, else the key (an extended key gives its scan code).
extern uint8_t LastKey;
extern uint8_t LastTypedKey;      // the last raw key or click answer read by ReadText
extern PString<255> InputText;    // the text typed in a panel's input line
extern uint8_t InputMaxLen;       // the longest text accepted in a title-only panel
extern uint8_t BoxNumbers[4];     // numbers shown in four columns; a click in column k answers its first digit
extern uint8_t ConfirmDeclined;   // the user answered no to a quit question
extern uint8_t PanelFill, PanelInk;  // fill and item colours of the last panel drawn

// Mouse targets of the bracketed words of the last boxed text that had any.
struct HotZone {
  int16_t x1, y1, x2, y2;  // screen pixels, x2 and y2 excluded
  uint8_t key;
};
constexpr int MaxHotZones = 10;
extern HotZone HotZones[MaxHotZones];
extern uint16_t HotZoneCount;

// Screen areas saved under panels, the last one on top.
struct SavedBackground {
  uint8_t* image;  // as made by GetImage
  uint16_t size;   // bytes
  int16_t x, y;    // where it was taken
};
constexpr int MaxSavedBackgrounds = 5;
extern SavedBackground SavedBackgrounds[MaxSavedBackgrounds];
extern uint8_t SavedCount;

// Registers passed to and returned from the mouse driver; MouseBX holds the buttons after function 3
// (1 left, 2 right), MouseX and MouseY the position.
extern uint16_t MouseAX, MouseBX, MouseCX, MouseDX;
extern int16_t MouseX, MouseY;

// --- Menu engine

// When ScriptMode is on, menus take their keys from ScriptKeys instead of the keyboard, one every
// 300 ms, starting at position ScriptIndex (0 is the length byte); sociale demonstrates answers so.
extern bool ScriptMode;
extern PString<255> ScriptKeys;
extern uint8_t ScriptIndex;

// The one instance of the kit's state in a program.
#include "kit_state.h"

// Defines the storage behind the kit's extern variables, through which the panel, mouse and flight
// code of one program share their values; numbers start at zero and flags at false.
PString<255> ConfigRecord;
uint16_t TimingWord = 0;
int16_t GraphDriver = 0;
int16_t GraphMode = 0;
PString<50> DataPath;
PString<50> ProgramPath;
double SpeedFactor = 0;
double Aspect = 0;
double XScale = 0, YScale = 0;

uint8_t ClrBlack = 0, ClrBlue = 0, ClrLightGreen = 0, ClrRed = 0, ClrMagenta = 0, ClrBrown = 0,
        ClrLightGray = 0, ClrLightCyan = 0, ClrYellow = 0, ClrWhite = 0, ClrLightRed = 0;
uint8_t FlowerColours[16] = {};

int16_t FlightStep = 0, FineStep = 0;
int16_t StepSize = 0;
int16_t MenuPitch = 0, MenuTop = 0;
int16_t HiveX = 0, HiveY = 0;
uint8_t KeepSingleSpacing = 0;
uint8_t StopOnS = 0;
bool FirstBeeAtOnce = false;

uint8_t LastKey = 0;
uint8_t LastTypedKey = 0;
PString<255> InputText;
uint8_t InputMaxLen = 0;
uint8_t BoxNumbers[4] = {};
uint8_t ConfirmDeclined = 0;
uint8_t PanelFill = 0, PanelInk = 0;

// Entries at or past HotZoneCount may be leftovers, since BuildHotZones resets just the count.
HotZone HotZones[MaxHotZones] = {};
uint16_t HotZoneCount = 0;

SavedBackground SavedBackgrounds[MaxSavedBackgrounds] = {};
uint8_t SavedCount = 0;

uint16_t MouseAX = 0, MouseBX = 0, MouseCX = 0, MouseDX = 0;
int16_t MouseX = 0, MouseY = 0;

bool ScriptMode = false;
PString<255> ScriptKeys;
// NextMenuKey advances this after each scripted key; the first key of a script is at position 1.
uint8_t ScriptIndex = 0;

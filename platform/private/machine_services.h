// What the parts of the machine offer each other. Private to the machine: nothing above the platform
// layer includes it; a test that reaches inside the machine says so by its include line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine.h"

namespace mach {

// --- program.cpp: ending a program from deep inside the machine.
struct ProgramExit {
  int code;
};
[[noreturn]] void EndProgram(int code);
// A fatal run-time error: leaves graphics, writes one clear line naming the error and what it names
// (on the text screen and on standard error), traces it and ends with the error number as exit code.
[[noreturn]] void FatalRunError(int code, std::string_view what);
std::string_view ErrorText(int code);  // French wording of a DOS / run-time error number

// --- machine.cpp: creating or joining the shared machine.
void MachineStart(const char* programName);
void MachineStop();
bool IsTopProgram();

// --- host_process.cpp (or the page's web_process.cpp): the host's processes under the machine.
// The block of the chain's parent (nullptr for the top program), or a new one (nullptr: impossible).
MachineState* JoinMachine();
MachineState* CreateMachine();
void ReleaseMachine(MachineState* state);
// Exec's child: started on this machine with `args` (its host path first), waited for.
struct ChildEnd {
  bool started = false;
  int dosError = 0;     // why it could not be started
  bool exited = false;  // ended by itself with `code`; else ended by the host (signal `code`)
  int code = 0;
};
ChildEnd RunChild(const std::string& host, std::vector<std::string>& args);
void HostSleepUs(uint64_t us);
void WakeWaiters(std::atomic<uint32_t>& events);  // every program blocked on `events` wakes up
// The directory that holds the running program (empty when unknown).
std::string HostProgramDirectory();
// The lock on the whole file `fd` for writing, waited for a second at most; false without it.
bool LockWholeFile(int fd);
// A file the package wrote was closed (the host may keep it, offer it).
void HostFileWritten(const std::string& hostPath);
// The program ends with `code`: what main returns.
int ProgramEnded(int code);

// --- clock.cpp: time and the heartbeat of every wait.
// A program looked for input (KeyPressed, mouse function 3, a blocking wait): the script and the
// window are served; once a program polls repeatedly without a Delay, each poll lets 1 ms of machine
// time pass (and sleeps that long on the real clock), so that a waiting program neither freezes
// virtual time nor spins a processor core.
void Poll();
// Delay: ms of machine time pass, the script and the window are served.
void Sleep(uint32_t ms);
uint64_t NowUs();
uint32_t CentisSinceMidnight();  // the time of day of the machine clock
// The window's host controls: the clock stops while paused, else runs `rate` times as fast as the
// host's (real clock; a paused virtual clock holds every wait until the window resumes it).
void SetClockPace(bool paused, uint32_t rate);
bool ClockPaused();
// Something arrived that can change what a program polls for (a key, the mouse, the window): a
// program blocked in a wait wakes up.
void InputArrived();
// Real clock: a waiting program's Delays may run machine time ahead of the host's; before a sound
// starts or stops, the host catches up, so that the sound comes at its time.
void CatchUpBeforeSound();
// And before the program ends: what it showed last stays its time (a closed window ends it at once).
void CatchUpBeforeEnd();

// --- script.cpp: the input script.
void ScriptStart();      // reads APIVOL_INPUT (each program of a chain shares the position)
void ScriptPump();       // takes every line that can be taken now
bool ScriptDone();       // no lines left
void NoteShownText(std::string_view cp437);  // a text drawn by OutTextXY (for `until`)

// --- keyboard.cpp: the BIOS buffer.
bool PushKey(uint16_t code);   // false when the buffer is full
// The key that types one character (UTF-8): the PC scan code of its key on a US keyboard (0 for a
// character of no such key) << 8 | its code page 437 byte; 0 when code page 437 has no such character.
// The input script and every host type characters through it.
uint16_t KeyOfCharacter(std::string_view utf8);
bool KeyWaiting();
uint16_t PopKey();             // 0 when empty
void FlushKeys();

// --- mouse.cpp: the driver's state from the host side (script, window).
void MoveMouseTo(int x, int y);      // driver coordinates, clamped to the range
void SetMouseButtons(uint8_t buttons);
// Button states of a host, in order: a press and its release can come in one batch of host events (a
// tap, a touchpad's click), so each is shown once the program has read the one before through the
// driver, or after a second should it not read the mouse at all. `hostMs` is the host's clock.
void ShowMouseButtons(uint8_t buttons, uint64_t hostMs);   // at once, the queue left as it is
void QueueMouseButtons(uint8_t buttons, uint64_t hostMs);  // after those queued (dropped when 8 wait)
void ShowQueuedMouseButtons(uint64_t hostMs);              // the next one, if the program saw the last

// --- snapshot.cpp: pictures of the screen.
// Writes NAME.png (and NAME.txt in text mode) into the output directory.
void Snapshot(std::string_view name);
// The screen as shown, 32-bit RGB, width x height of the mode (640 x 350 in text mode).
void RenderScreen(uint32_t* rgb, int& width, int& height, bool withPointer);
// The pixel rows firstRow..lastRow of that picture (whole text rows in text mode), without the pointer,
// into a picture of the mode's width; and the pointer over such a picture (what a present redraws).
void RenderScreenRows(uint32_t* rgb, int firstRow, int lastRow);
void DrawMousePointer(uint32_t* rgb, int width, int height);
// What the adapter makes blink on the text screen, over such a picture: in the off phase the blinking
// characters hidden, in the on phase the cursor drawn (about twice a second: BlinkHalfMs each).
constexpr int BlinkHalfMs = 267;
void DrawTextBlink(uint32_t* rgb, int width, bool on);
uint32_t PaletteRgb(int egaIndex);   // the 16 standard colours

// --- trace.cpp: the trace of the chain.
bool TraceOn();
// One line: machine time, program name, event, details (fields already tab-separated, UTF-8).
void Trace(std::string_view event, std::string_view details);

// --- font.cpp: the fonts, indexed by code page 437 byte: the PC's ROM sets, or console font files
// (PSF 1 or 2, plain or gzip) named by the settings.
struct Font {
  int height = 0;               // 8 or 14
  uint8_t glyph[256][16] = {};  // rows, most significant bit leftmost
};
const Font& Font8();
const Font& Font14();
bool LoadFont(const std::string& path, int height, Font& out);
// font_file_gz.cpp (font_file_plain.cpp without zlib: uncompressed files only): a font file read whole.
bool ReadFontFile(const std::string& path, std::vector<uint8_t>& data);

// --- backend.cpp: the host side (window or nothing).
void BackendStart();     // opens the window when this program owns it
void BackendPump();      // host events into keyboard / mouse; presents when a frame is due
void BackendWaitChild(int pid, int& status);  // the window stays alive while a child runs
void BackendStop();
// Blocks at most `us` (host time) until an input may have arrived: the window's events for its owner,
// else the machine's `events` moving on from `seen`. True when something arrived.
bool BackendWait(uint64_t us, uint32_t seen);
bool BackendIsWindow();
void SpeakerChanged();   // Sound / NoSound

// --- display helpers shared by graphics and console (display.cpp).
void SetTextMode();                  // 80 x 25, screen cleared
bool SetGraphicsMode(int16_t driver, int16_t mode);  // false: no such mode; clears the screen
void DisplayTouched();               // the picture changed

}  // namespace mach

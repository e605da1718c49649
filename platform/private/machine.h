// The state of the emulated PC that every program of a chain shares.
//
// The top program of a chain creates it in a shared memory block; a child started through Exec
// attaches to the same block, so that the screen, the keyboard buffer, the mouse, the clock, the
// speaker and the input script are one machine for the whole chain. Only one program of a chain runs
// at a time (the parent waits in Exec), so the state needs no locking except between the window
// owner's event pump and a running child (see MachineLock).
#pragma once
#include <atomic>
#include <cstdint>

namespace mach {

constexpr int MaxWidth = 720;   // Hercules is the widest mode
constexpr int MaxHeight = 480;  // VGA mode 2 is the tallest mode
constexpr int TextCols = 80;
constexpr int TextRows = 25;
constexpr int KeyBufferSize = 16;
constexpr int PathCapacity = 1024;

enum class Screen : uint8_t { Headless, Window };
enum class Adapter : uint8_t { VGA, EGA, CGA, Hercules };

struct Cell {
  uint8_t ch;    // code page 437 character
  uint8_t attr;  // low nibble ink, bits 4-6 background, bit 7 blink
};

struct Settings {
  Screen screen;
  Adapter adapter;
  bool mousePresent;
  bool virtualClock;
  bool soundOn;
  bool seedGiven;
  bool longWaitReal;                // a long Delay is waited out on the real clock (else skipped)
  uint32_t seed;
  uint32_t idleMs;
  uint32_t startCentis;             // clock at start, hundredths of a second since midnight
  char outDir[PathCapacity];        // empty: no snapshots, no trace
  char printerPath[PathCapacity];   // empty: no printer
  char scriptPath[PathCapacity];    // empty: no script
  char journalPath[PathCapacity];   // the results journal; empty: none
  char font8Path[PathCapacity];
  char font14Path[PathCapacity];
};

struct Display {
  bool graphics;            // false: 80 x 25 text screen
  int16_t driver, mode;     // BGI numbers of the open mode (when graphics)
  int16_t width, height;    // pixels of the open mode
  uint8_t colours;          // 16, 4 or 2
  uint8_t rgbIndex[16];     // for each pixel value, the index into the 16-colour EGA/CGA palette
  uint32_t generation;      // bumped on every change, so a presenter knows what to redraw
  uint8_t vram[MaxWidth * MaxHeight];  // one byte a pixel, the pixel value of the mode
  Cell text[TextRows][TextCols];
  uint8_t cursorX, cursorY;  // 1-based column and row
  uint8_t textAttr;
};

struct Keyboard {
  uint16_t keys[KeyBufferSize];  // scan code << 8 | ASCII (ASCII 0 for extended keys)
  uint8_t head, count;
  uint32_t taken;                // keys read or flushed so far (the script waits on it)
  std::atomic<uint32_t> lock;    // the buffer's own lock: the window owner's pump may push while a
                                 // child reads (keyboard.cpp)
};

struct Mouse {
  bool reset;                    // function 0 was called
  int16_t x, y;                  // driver coordinates
  uint8_t buttons;               // bit 0 left, bit 1 right
  int16_t shown;                 // show count: the pointer is visible when > 0
  int16_t minX, maxX, minY, maxY;
  uint32_t downReads;            // reads through function 3 that saw a button down
  uint32_t reads;                // reads through function 3
};

struct Clock {
  uint64_t nowUs;                // machine time since start, microseconds
  uint64_t lastDelayUs;          // machine time of the last Delay
  uint32_t pollsSinceDelay;      // polls with no Delay in between (a spinning program)
  uint64_t waitedUs;             // machine time spent waiting for input since the script last moved on
  uint64_t realStartNs;          // host monotonic clock at the chain's start (real clock; 0 not yet)
  uint64_t skippedUs;            // long waits passed at once on the real clock, added to its time
  // The window's pause and fast forward (clock.cpp, SetClockPace): from paceSinceNs on (0: never
  // set), machine time stands still or runs `rate` times as fast as the host's from paceBaseUs. The
  // window owner changes them while a child may read the clock: paceSeq is odd while it does.
  std::atomic<uint32_t> paceSeq;
  std::atomic<bool> paused;
  std::atomic<uint32_t> rate;    // 0 or 1: as fast as the host
  std::atomic<uint64_t> paceSinceNs;
  std::atomic<uint64_t> paceBaseUs;
  // Waiting without wake-ups (clock.cpp, backend.cpp): every input into the machine bumps `events`,
  // on which a program blocked in a wait sleeps (a futex of the shared block); while a child runs,
  // the window owner sleeps on `ownerWakeFd`, an eventfd that the child writes when its picture
  // changed (-1: no window in the chain).
  std::atomic<uint32_t> events;
  int32_t ownerWakeFd;
};

struct ScriptState {
  uint32_t line;                 // 1-based number of the next line to take
  bool finished;                 // no lines left
  uint8_t waiting;               // what the current line waits for (script.cpp)
  uint64_t waitUntilUs;
  uint32_t waitKeysTaken;
  uint32_t waitDownReads;
  uint16_t pendingKey;           // a key that the full buffer has not accepted yet
  uint8_t clickButton;           // the button that a click releases
  uint8_t pressButton;           // a press held back until the program has seen the last release
  bool pressIsClick;
  bool releaseUnseen;            // the script let a button go and the program has not read it since
  uint32_t releaseReads;         // function 3 reads when it did
  uint32_t typeLine;             // the `type` line being typed (0: none)
  uint32_t typeOffset;           // byte offset of its next character in the line
  uint32_t untilLine;            // the `until` line the script waits on (0: none)
  // The `until` lines watched for their text (UTF-8, control bytes as their PC symbols): each from
  // the moment the line before it is taken, or fulfilled when that is an `until` too, so that texts
  // drawn together satisfy `until` lines in a row; a slot is free when its line is 0.
  struct UntilWatch {
    uint32_t line;
    char text[256];
    bool seen;
  } watches[8];
  uint8_t endCode;               // the run was ended (end, idle, until timeout): every program of the
                                 // chain ends with this code at its next poll
};

struct Chain {
  std::atomic<uint32_t> lock;    // between the window owner's event pump and a child
  std::atomic<bool> quit;        // the window was closed: every program ends at once
  int32_t depth;                 // 0 for the top program
  uint32_t windowPid;            // process that owns the window (0: none)
};

struct MachineState {
  uint32_t magic;
  uint32_t size;
  Settings settings;
  Display display;
  Keyboard keyboard;
  Mouse mouse;
  Clock clock;
  ScriptState script;
  Chain chain;
  uint16_t soundHz;              // 0: silent
  char fatalLine[256];           // a fatal error the window shows at its bottom (UTF-8; empty: none)
};

constexpr uint32_t MachineMagic = 0x41504956;  // "APIV"

// The machine of this program (valid after MachineStart).
MachineState& M();

// Short critical section against the window owner's event pump.
struct MachineLock {
  MachineLock();
  ~MachineLock();
  MachineLock(const MachineLock&) = delete;
  MachineLock& operator=(const MachineLock&) = delete;
};

}  // namespace mach

// The BIOS keyboard buffer and the console's key reading (KeyPressed, ReadKey).
#include <sched.h>

#include <string>

#include "cp437.h"
#include "crt.h"
#include "private/machine_services.h"

namespace mach {

namespace {
// The buffer's own short lock: the window owner's event pump may push keys while a child reads them.
struct BufferLock {
  BufferLock() {
    uint32_t expected = 0;
    while (!M().keyboard.lock.compare_exchange_weak(expected, 1, std::memory_order_acquire)) {
      expected = 0;
      sched_yield();
    }
  }
  ~BufferLock() { M().keyboard.lock.store(0, std::memory_order_release); }
  BufferLock(const BufferLock&) = delete;
  BufferLock& operator=(const BufferLock&) = delete;
};

// Rows of the PC keyboard's main block along which the scan codes follow each other.
struct KeyRow {
  uint8_t firstScan;
  std::string_view keys;
};
constexpr KeyRow KeyRows[] = {
    {0x02, "1234567890"}, {0x10, "qwertyuiop"}, {0x1E, "asdfghjkl"}, {0x2C, "zxcvbnm"}, {0x39, " "},
};

uint8_t ScanCode(uint8_t ch) {
  const char lower = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  for (const auto& row : KeyRows) {
    const size_t i = row.keys.find(lower);
    if (i != std::string_view::npos) return static_cast<uint8_t>(row.firstScan + i);
  }
  return 0;
}
}  // namespace

uint16_t KeyOfCharacter(std::string_view utf8) {
  const std::string byte = cp437::FromUtf8(utf8);
  if (byte.size() != 1 || (byte[0] == '?' && utf8 != "?")) return 0;
  const auto b = static_cast<uint8_t>(byte[0]);
  return static_cast<uint16_t>(ScanCode(b) << 8 | b);
}

bool PushKey(uint16_t code) {
  {
    BufferLock lock;
    Keyboard& k = M().keyboard;
    if (k.count >= KeyBufferSize) return false;
    k.keys[(k.head + k.count) % KeyBufferSize] = code;
    ++k.count;
  }
  InputArrived();  // a program waiting for a key wakes up
  return true;
}

bool KeyWaiting() {
  BufferLock lock;
  return M().keyboard.count > 0;
}

uint16_t PopKey() {
  BufferLock lock;
  Keyboard& k = M().keyboard;
  if (k.count == 0) return 0;
  const uint16_t code = k.keys[k.head];
  k.head = static_cast<uint8_t>((k.head + 1) % KeyBufferSize);
  --k.count;
  ++k.taken;
  return code;
}

void FlushKeys() {
  BufferLock lock;
  Keyboard& k = M().keyboard;
  k.taken += k.count;
  k.count = 0;
}

}  // namespace mach

namespace {
// The scan code that ReadKey gives after the 0 of an extended key (this program's own, as in DOS).
int pendingScan = -1;
}  // namespace

bool KeyPressed() {
  mach::Poll();
  return pendingScan >= 0 || mach::KeyWaiting();
}

char ReadKey() {
  if (pendingScan >= 0) {
    const char scan = static_cast<char>(pendingScan);
    pendingScan = -1;
    return scan;
  }
  while (!mach::KeyWaiting()) mach::Poll();
  const uint16_t code = mach::PopKey();
  const uint8_t ascii = code & 0xFF;
  if (ascii == 0) pendingScan = code >> 8;
  return static_cast<char>(ascii);
}

void FlushKeyboard() { mach::FlushKeys(); }

// The keyboard buffer, the mouse driver's registers, text attributes and the clock, on a machine of
// this test process.
#include <gtest/gtest.h>

#include <cstdlib>

#include "crt.h"
#include "dos.h"
#include "private/host_keymap.h"
#include "private/machine_services.h"
#include "mouse.h"

namespace {

class InputMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool started = false;
    if (!started) {
      setenv("APIVOL_SCREEN", "headless", 1);
      setenv("APIVOL_CLOCK", "virtual", 1);
      setenv("APIVOL_START", "23:59:59.50", 1);
      for (const char* v : {"APIVOL_OUT", "APIVOL_INPUT", "APIVOL_MACHINE_FD"}) unsetenv(v);
      mach::MachineStart("input_machine_test");
      started = true;
    }
    mach::SetTextMode();
    mach::FlushKeys();
    mach::M().settings.mousePresent = true;
  }

  static MouseRegs Call(uint16_t ax, uint16_t cx = 0, uint16_t dx = 0) {
    MouseRegs r{ax, 0, cx, dx};
    MouseInt(r);
    return r;
  }
};

TEST_F(InputMachine, BufferHoldsSixteenKeysAndCountsWhatLeaves) {
  const uint32_t taken = mach::M().keyboard.taken;
  for (uint16_t i = 0; i < mach::KeyBufferSize; ++i) EXPECT_TRUE(mach::PushKey(0x1E61 + i)) << i;
  EXPECT_FALSE(mach::PushKey(0x3062));  // full: the key is lost, as on a PC
  EXPECT_EQ(mach::PopKey(), 0x1E61);
  EXPECT_EQ(mach::PopKey(), 0x1E62);
  EXPECT_TRUE(mach::PushKey(0x2E63));   // room again, behind the others
  mach::FlushKeys();
  EXPECT_FALSE(mach::KeyWaiting());
  EXPECT_EQ(mach::PopKey(), 0);
  EXPECT_EQ(mach::M().keyboard.taken - taken, 17u);  // 2 read + 15 flushed
  // The buffer wraps round: order survives a full turn.
  for (uint16_t i = 0; i < 20; ++i) {
    ASSERT_TRUE(mach::PushKey(i));
    ASSERT_EQ(mach::PopKey(), i);
  }
}

TEST_F(InputMachine, ReadKeyGivesExtendedKeysAsZeroThenScanCode) {
  mach::PushKey(0x4800);  // up arrow
  mach::PushKey(0x1E61);  // a
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyPressed());  // the scan code is still to come
  EXPECT_EQ(ReadKey(), 0x48);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_FALSE(KeyPressed());
}

// Every host's keys without a character, by their host-neutral names and the modifiers held.
TEST_F(InputMachine, HostKeysWithoutACharacterGiveTheirBiosCodes) {
  struct Case {
    const char* name;
    mach::HostModifiers mods;
    uint16_t code;
  };
  const mach::HostModifiers none, shift{.shift = true}, ctrl{.ctrl = true}, alt{.alt = true},
      ctrlAlt{.ctrl = true, .alt = true}, altShift{.shift = true, .alt = true},
      altGraphCtrl{.ctrl = true, .altGraph = true}, noNumLock{.numLock = false};
  const Case cases[] = {
      {"F1", none, 0x3B00},         {"F1", shift, 0x5400},       {"F10", ctrl, 0x6700},
      {"F2", alt, 0x6900},          {"F3", ctrlAlt, 0x6A00},     {"Enter", none, 0x1C0D},
      {"NumpadEnter", none, 0x1C0D}, {"Escape", none, 0x011B},   {"Backspace", none, 0x0E08},
      {"Tab", none, 0x0F09},        {"Tab", shift, 0x0F00},      {"Tab", altShift, 0x0F00},
      {"Tab", ctrl, 0x0F09},        {"ArrowUp", none, 0x4800},   {"ArrowLeft", shift, 0x4B00},
      {"PageDown", none, 0x5100},   {"Delete", none, 0x5300},    {"Numpad8", none, 0},
      {"Numpad8", noNumLock, 0x4800}, {"Numpad7", noNumLock, 0x4700},
      {"NumpadDecimal", noNumLock, 0x5300}, {"KeyC", ctrl, 0x2E03}, {"KeyQ", ctrl, 0x1011},
      {"KeyC", none, 0},            {"KeyC", ctrlAlt, 0},        {"KeyC", altGraphCtrl, 0},
      {"F12", none, 0},             {"ShiftLeft", shift, 0},     {"Key", ctrl, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mach::HostKeyCode(c.name, c.mods), c.code) << c.name << " " << c.mods.shift << c.mods.ctrl
                                                         << c.mods.alt << c.mods.altGraph << c.mods.numLock;
}

TEST_F(InputMachine, TextColourAndBackgroundMakeTheAttribute) {
  struct Case {
    uint8_t colour, background, attr;
  } cases[] = {
      {Yellow, Blue, 0x1E},
      {20, 14, 0xE4},        // above 15: blinking red; background 14 is brown
      {Blink, LightGray, 0xF0},
      {White, LightBlue, 0x1F},  // background and 7
  };
  for (const auto& c : cases) {
    TextColor(c.colour);
    TextBackground(c.background);
    EXPECT_EQ(TextAttr(), c.attr) << int(c.colour) << " on " << int(c.background);
  }
}

TEST_F(InputMachine, MouseDriverFunctions) {
  MouseRegs r = Call(0);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 2);
  r = Call(3);
  EXPECT_EQ(r.cx, 320);  // text mode: the centre of 640 x 200
  EXPECT_EQ(r.dx, 100);

  // Ranges either way round; the pointer is kept inside them.
  Call(7, 300, 100);
  Call(8, 20, 10);
  r = Call(3);
  EXPECT_EQ(r.cx, 300);
  EXPECT_EQ(r.dx, 20);
  Call(4, 0, 15);
  r = Call(3);
  EXPECT_EQ(r.cx, 100);
  EXPECT_EQ(r.dx, 15);
  mach::MoveMouseTo(1000, -5);
  r = Call(3);
  EXPECT_EQ(r.cx, 300);
  EXPECT_EQ(r.dx, 10);

  // Show never goes above visible; each hide needs its show.
  Call(1);
  Call(1);
  EXPECT_GT(mach::M().mouse.shown, 0);
  Call(2);
  EXPECT_LE(mach::M().mouse.shown, 0);
  Call(2);
  Call(1);
  EXPECT_LE(mach::M().mouse.shown, 0);

  // Buttons, and the reads that saw them down.
  const uint32_t down = mach::M().mouse.downReads;
  mach::SetMouseButtons(2);
  EXPECT_EQ(Call(3).bx, 2);
  mach::SetMouseButtons(0);
  EXPECT_EQ(Call(3).bx, 0);
  EXPECT_EQ(mach::M().mouse.downReads - down, 1u);

  // A new reset gives the whole screen back, in the driver coordinates of the graphics mode.
  ASSERT_TRUE(mach::SetGraphicsMode(9, 2));
  Call(0);
  r = Call(3);
  EXPECT_EQ(r.cx, 320);
  EXPECT_EQ(r.dx, 240);
  Call(4, 639, 479);
  r = Call(3);
  EXPECT_EQ(r.cx, 639);
  EXPECT_EQ(r.dx, 479);
}

TEST_F(InputMachine, WithoutDriverTheMouseAnswersNothing) {
  mach::M().settings.mousePresent = false;
  MouseRegs r = Call(0);
  EXPECT_EQ(r.ax, 0);
  mach::SetMouseButtons(1);
  r = Call(3);
  EXPECT_EQ(r.bx, 0);
}

TEST_F(InputMachine, ClockRunsThroughMidnight) {
  uint16_t h, m, s, c;
  Delay(700);  // the clock started at 23:59:59.50 (plus what earlier tests let pass)
  GetTime(h, m, s, c);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(s, 0);
}

}  // namespace

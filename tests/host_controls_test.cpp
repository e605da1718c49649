// The window's host controls under a virtual X server: their keys never reach the program; the help
// lists them over the picture and the title says how to open it; pause stops the clock the program
// reads and marks the picture; fast forward makes a flight end about 8 times sooner; mute silences
// the speaker; a screenshot lands in the user's pictures directory and shows the screen; whole-multiple
// scaling; and the window's own faults: a press and release in one batch is a click, a fatal error's
// line stays in the window until a key.
#include "window_fixture.h"

namespace {

using namespace winfix;

// Alt with a key, the Alt key let go last.
void SendAlt(Window w, KeySym sym) { SendKey(w, sym, XK_Alt_L); }

// A press and its release sent together, as a touchpad's tap or xdotool sends them.
void SendTap(Window w, int x, int y) {
  SendButton(w, x, y, true, false);
  SendButton(w, x, y, false);
}

// Pixels of `colour` in a part of the picture given in native pixels of the 640 x 350 screen.
int CountIn(const Picture& p, int x0, int y0, int x1, int y1, uint32_t colour) {
  const Area a = AreaOf(p.width, p.height);
  int n = 0;
  for (int y = a.y + y0 * a.h / 350; y < a.y + y1 * a.h / 350; ++y)
    for (int x = a.x + x0 * a.w / 640; x < a.x + x1 * a.w / 640; ++x) n += p.At(x, y) == colour;
  return n;
}

class HostControlsTest : public WindowTest {
 protected:
  // The probe in its window, showing its first screen (kept as the snapshot "start").
  Window Open(const std::map<std::string, std::string>& env = {}) {
    program = Start("until parent\nsnap start\n", env);
    const Window w = WaitForWindow();
    EXPECT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
    ExpectShows("parent");
    native = WaitForSnapshot(program.outDir, "start");
    EXPECT_EQ(native.width, 640);
    return w;
  }
  // The program's own texts, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& f : program.Trace())
      if (f.size() >= 4 && f[2] == "text") texts.push_back(f.back());
    return texts;
  }
  // The time of day the program reads, in hundredths.
  long ReadTime(Window w) {
    const size_t before = Texts().size();
    SendKey(w, XK_t);
    std::string shown;
    EXPECT_TRUE(WaitUntil([&] {
      const auto texts = Texts();
      for (size_t i = before; i < texts.size(); ++i)
        if (texts[i].rfind("temps ", 0) == 0) shown = texts[i];
      return !shown.empty();
    }, 5000ms));
    return shown.empty() ? -1 : std::stol(shown.substr(6));
  }
  // Real time from the key to "vol fini", the flight's 40 steps of 40 ms of machine time.
  std::chrono::milliseconds Flight(Window w) {
    const auto count = [&] {
      const auto texts = Texts();
      return std::count(texts.begin(), texts.end(), std::string("vol fini"));
    };
    const auto before = count();
    const auto start = std::chrono::steady_clock::now();
    SendKey(w, XK_f);
    EXPECT_TRUE(WaitUntil([&] { return count() > before; }, 10000ms));
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  }
  harness::Run::Picture native;
};

TEST_F(HostControlsTest, TheirKeysNeverReachTheProgramAndTheTitleSaysHowToOpenTheHelp) {
  const Window w = Open();
  EXPECT_EQ(Title(w), "APIVOL — F12 : aide");
  // Each control twice (on, then off again), fast forward held and let go.
  for (KeySym sym : {XK_F12, XK_Pause}) {
    SendKey(w, sym);
    SendKey(w, sym);
  }
  for (KeySym sym : {XK_p, XK_r, XK_m, XK_e, XK_v, XK_Return}) {
    SendAlt(w, sym);
    SendAlt(w, sym);
  }
  SendKey(w, XK_z);
  ExpectShows("touche 122");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"parent", "touche 122"}));
  EXPECT_EQ(Title(w), "APIVOL — F12 : aide");  // everything back off
}

TEST_F(HostControlsTest, TheHelpListsTheKeysOverThePictureAndGoesAgain) {
  const Window w = Open();
  SendKey(w, XK_F12);
  Picture help;
  ASSERT_TRUE(WaitUntil([&] {
    help = Capture(w);
    return CountIn(help, 0, 0, 640, 350, 0x0000AA) > 10000;
  }, 3000ms)) << "no help box";
  WritePngFile(program.outDir + "/help.png", help.rgb.data(), help.width, help.height);
  // The box in the middle, its key column in yellow, the program's picture around it.
  EXPECT_GT(CountIn(help, 160, 100, 480, 250, 0xFFFF55), 200);
  EXPECT_EQ(CountIn(help, 0, 0, 80, 350, 0x0000AA), 0);
  SendKey(w, XK_F12);
  std::this_thread::sleep_for(300ms);
  ExpectPicture(Capture(w), native, program.outDir + "/after.png");
}

TEST_F(HostControlsTest, PauseStopsTheClockTheProgramReadsAndMarksThePicture) {
  const Window w = Open();
  const long before = ReadTime(w);
  SendKey(w, XK_Pause);
  ASSERT_TRUE(WaitUntil([&] { return Title(w).find("en pause") != std::string::npos; }, 3000ms)) << Title(w);
  SendKey(w, XK_b);  // a key while paused is not the program's
  std::this_thread::sleep_for(1200ms);
  const Picture paused = Capture(w);
  WritePngFile(program.outDir + "/paused.png", paused.rgb.data(), paused.width, paused.height);
  EXPECT_GT(CountIn(paused, 560, 0, 640, 40, 0xFFFF55), 100) << "no PAUSE mark";
  SendAlt(w, XK_p);
  const long after = ReadTime(w);
  // 1.2 s of real time went by; the program's clock moved on only while it was not paused.
  EXPECT_GE(after, before);
  EXPECT_LT(after - before, 60) << before << " then " << after;
  // The program's texts: its start, then each t's key and time; nothing of the b.
  EXPECT_EQ(Texts().size(), 5u) << "a key of the pause reached the program";
  EXPECT_EQ(CountIn(Capture(w), 560, 0, 640, 40, 0xFFFF55), 0) << "the PAUSE mark stayed";
}

// Where the top right corner holds lines of the program (a title screen's credits), the PAUSE mark
// takes an empty corner and leaves them in view.
TEST_F(HostControlsTest, ThePauseMarkLeavesTheProgramsCornerLinesInView) {
  program = Start("until parent\nkey g\nuntil touche 103\nsnap credits\n");
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  const auto credits = WaitForSnapshot(program.outDir, "credits");
  ASSERT_EQ(credits.width, 640);
  std::this_thread::sleep_for(300ms);
  SendKey(w, XK_Pause);
  ASSERT_TRUE(WaitUntil([&] { return Title(w).find("en pause") != std::string::npos; }, 3000ms)) << Title(w);
  Picture paused;
  ASSERT_TRUE(WaitUntil([&] {
    paused = Capture(w);
    return CountIn(paused, 560, 310, 640, 350, 0xFFFF55) > 100;
  }, 3000ms)) << "no PAUSE mark in the bottom right corner";
  WritePngFile(program.outDir + "/paused.png", paused.rgb.data(), paused.width, paused.height);
  EXPECT_EQ(CountIn(paused, 560, 0, 640, 40, 0xFFFF55), 0) << "the mark over the credits";
  EXPECT_GT(CountIn(paused, 560, 0, 640, 40, 0xFFFFFF), 50) << "the credits hidden";
  SendKey(w, XK_Pause);
}

TEST_F(HostControlsTest, FastForwardMakesAFlightEndAboutEightTimesSooner) {
  const Window w = Open();
  const auto normal = Flight(w);
  EXPECT_GE(normal, 1600ms);  // 40 steps of 40 ms
  SendAlt(w, XK_r);
  ASSERT_TRUE(WaitUntil([&] { return Title(w).find("avance rapide x8") != std::string::npos; }, 3000ms));
  const auto toggled = Flight(w);
  SendAlt(w, XK_r);
  // Held: Alt let go first, the V key still down, fast forward lasts until V is let go.
  KeyCode alt = XKeysymToKeycode(dpy, XK_Alt_L), v = XKeysymToKeycode(dpy, XK_v);
  SendKeyEvent(w, alt, 0, true);
  SendKeyEvent(w, v, Mod1Mask, true);
  SendKeyEvent(w, alt, Mod1Mask, false);
  XFlush(dpy);
  const auto held = Flight(w);
  SendKeyEvent(w, v, 0, false);
  XFlush(dpy);
  const auto again = Flight(w);
  std::cout << "[ INFO ] flight: " << normal.count() << " ms, fast forward " << toggled.count() << " ms (held "
            << held.count() << " ms), then " << again.count() << " ms\n";
  EXPECT_LT(toggled * 4, normal);
  EXPECT_LT(held * 4, normal);
  EXPECT_GE(again, 1600ms);
  // The program's own machine time is the same: the trace's clock gives each flight its 1.6 s.
  std::vector<long> keys, ends;
  for (const auto& f : program.Trace()) {
    if (f.size() >= 4 && f[2] == "text" && f.back() == "touche 102") keys.push_back(std::stol(f[0]));
    if (f.size() >= 4 && f[2] == "text" && f.back() == "vol fini") ends.push_back(std::stol(f[0]));
  }
  // (Fast forward runs the drawing between the Delays 8 times as fast too: a little more machine time.)
  ASSERT_EQ(ends.size(), 4u);
  ASSERT_EQ(keys.size(), 4u);
  for (size_t i = 0; i < ends.size(); ++i) EXPECT_GE(ends[i] - keys[i], 1590) << "flight " << i;
}

TEST_F(HostControlsTest, MuteSilencesTheSpeakerUntilUnmuted) {
  if (!DiskAudioAvailable()) {
    GTEST_SKIP() << "SDL has no disk audio driver";
  }
  const std::string sound = harness::TempDir("window-audio") + "/mute.raw";
  const Window w = Open(DiskAudio(sound));
  const auto beep = [&] {
    const size_t before = Texts().size();
    SendKey(w, XK_s);
    ASSERT_TRUE(WaitUntil([&] { return Texts().size() > before; }, 3000ms));
    std::this_thread::sleep_for(700ms);  // the 400 ms tone and the audio device's buffers
  };
  SendAlt(w, XK_m);
  ASSERT_TRUE(WaitUntil([&] { return Title(w).find("son coupé") != std::string::npos; }, 3000ms)) << Title(w);
  beep();
  EXPECT_EQ(ToneIn(sound).peak, 0) << "heard while muted";
  EXPECT_TRUE(program.Traced("winprobe", "sound", "440"));  // the program did sound it
  SendAlt(w, XK_m);
  beep();
  const Tone heard = ToneIn(sound);
  EXPECT_NEAR(heard.hz, 440, 440 * 0.02);
  EXPECT_NEAR(heard.seconds, 0.4, 0.12);
}

// Where the pictures directory is: $XDG_PICTURES_DIR, else user-dirs.dirs, else ~/Pictures.
struct PicturesCase {
  const char* name;
  std::map<std::string, std::string> env;  // "@" stands for a fresh directory
  const char* userDirs;                     // user-dirs.dirs in @/config, or none
  const char* expected;                     // under @
};

class ScreenshotTest : public HostControlsTest, public ::testing::WithParamInterface<PicturesCase> {};

INSTANTIATE_TEST_SUITE_P(
    PicturesDirectories, ScreenshotTest,
    ::testing::Values(PicturesCase{"setting", {{"XDG_PICTURES_DIR", "@/captures"}}, nullptr, "captures"},
                      PicturesCase{"userdirs",
                                   {{"HOME", "@"}, {"XDG_CONFIG_HOME", "@/config"}},
                                   "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n",
                                   "Mes images"},
                      PicturesCase{"home", {{"HOME", "@"}, {"XDG_CONFIG_HOME", "@/config"}}, nullptr, "Pictures"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenshotTest, IsAPngOfTheScreenInThePicturesDirectoryAndTheTitleSaysWhere) {
  const std::string root = harness::TempDir("window-home");
  std::map<std::string, std::string> env;
  for (auto [k, v] : GetParam().env) env[k] = v.replace(0, 1, root);
  if (GetParam().userDirs) {
    fs::create_directories(root + "/config");
    harness::WriteFile(root + "/config/user-dirs.dirs", GetParam().userDirs);
  }
  const Window w = Open(env);
  SendKey(w, XK_F12);  // the help is the window's, not the screen's: not in the picture
  SendAlt(w, XK_i);
  const std::string dir = root + "/" + GetParam().expected;
  std::string file;
  ASSERT_TRUE(WaitUntil([&] {
    if (!fs::is_directory(dir)) return false;
    for (const auto& e : fs::directory_iterator(dir)) file = e.path().filename().string();
    return !file.empty();
  }, 3000ms)) << "nothing in " << dir;
  EXPECT_EQ(file.rfind("apivol-", 0), 0u) << file;
  EXPECT_EQ(file.substr(file.size() - 4), ".png");
  EXPECT_TRUE(WaitUntil([&] { return Title(w) == "APIVOL — capture enregistrée : " + dir + "/" + file; }, 3000ms))
      << Title(w);

  harness::Run saved;
  saved.outDir = dir;
  const auto shot = saved.Snap(file.substr(0, file.size() - 4));
  ASSERT_EQ(shot.width, 960);
  ASSERT_EQ(shot.height, 720);
  ExpectPicture(Picture{shot.width, shot.height, shot.rgb}, native, program.outDir + "/screenshot.png");
  EXPECT_EQ(Texts(), std::vector<std::string>{"parent"});
}

TEST_F(HostControlsTest, WholeMultipleScalingShowsThePictureAtTheModesWidthAndTheMouseFollows) {
  const Window w = Open();
  SendAlt(w, XK_e);
  ASSERT_TRUE(WaitUntil([&] { return Title(w).find("échelle entière") != std::string::npos; }, 3000ms));
  std::this_thread::sleep_for(300ms);
  // In the 960 x 720 window, the 640 x 350 screen once its width: 640 x 480, centred.
  const Area whole{160, 120, 640, 480};
  ExpectPictureIn(Capture(w), native, program.outDir + "/whole.png", whole);
  // The window's centre is still the screen's middle; its corner of the picture, the screen's corner.
  SendMotion(w, 480, 360);
  SendKey(w, XK_m);
  ExpectShows("souris 320 175 0");
  SendMotion(w, 160, 120);
  SendKey(w, XK_m);
  ExpectShows("souris 0 0 0");
  SendAlt(w, XK_e);
  std::this_thread::sleep_for(300ms);
  ExpectPicture(Capture(w), native, program.outDir + "/stretched.png", 300);  // above the key line
}

class TapTest : public HostControlsTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Driver, TapTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "reset" : "not_reset"; });

TEST_P(TapTest, APressAndReleaseArrivingTogetherIsAClick) {
  // A program that reset the driver, and one that reads the mouse without (APIVOL's menus): a tap on a
  // touch screen is such a press and release.
  const Window w = Open({{"WINPROBE_RESET", GetParam() ? "1" : "0"}});
  SendKey(w, XK_c);
  ExpectShows("attente clic");
  SendTap(w, 480, 360);
  ExpectShows("clic 320 175 1");
  // And the release after it: the next read sees the button up.
  SendKey(w, XK_m);
  ExpectShows("souris 320 175 0");
}

TEST_F(HostControlsTest, AFatalErrorStaysAtTheBottomOfTheWindowUntilAKey) {
  const Window w = Open();
  // A child's error: the window owner shows it, the parent goes on once it is dismissed.
  SendKey(w, XK_x);
  ExpectShows("enfant", "winchild");
  SendKey(w, XK_e);
  Picture shown;
  ASSERT_TRUE(WaitUntil([&] {
    shown = Capture(w);
    return CountIn(shown, 0, 320, 640, 350, 0xAA0000) > 5000;
  }, 3000ms)) << "no error line at the bottom";
  WritePngFile(program.outDir + "/error.png", shown.rgb.data(), shown.width, shown.height);
  EXPECT_GT(CountIn(shown, 0, 320, 640, 350, 0xFFFFFF), 200) << "the error's text";
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(program.Shows("retour")) << "the child ended before the error was seen";
  SendKey(w, XK_space);
  ExpectShows("retour");
  EXPECT_TRUE(WaitUntil([&] { return CountIn(Capture(w), 0, 320, 640, 350, 0xAA0000) == 0; }, 3000ms));
  const auto errors = [&] {
    const std::string text = harness::ReadFile(program.outDir + "/stderr.txt");
    int n = 0;
    for (size_t at = text.find("Erreur d'exécution 2"); at != std::string::npos; at = text.find("Erreur d'exécution 2", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(errors(), 1);

  // The window owner's own error: the window stays until the key, then the program ends with it.
  SendKey(w, XK_e);
  ASSERT_TRUE(WaitUntil([&] { return errors() == 2 && CountIn(Capture(w), 0, 320, 640, 350, 0xAA0000) > 5000; }, 3000ms));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(program.Ended());
  SendKey(w, XK_space);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(program.ExitCode(), 2);
}

}  // namespace

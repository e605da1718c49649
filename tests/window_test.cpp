// The machine's window under a virtual X server (Xvfb): the window opens at the 4:3 shape, shows the
// screen scaled with sharp pixels, takes the script's and the host's keys (a French keyboard's
// accented letters included) and the mouse, keeps F11 and Alt+ENTREE for itself, sounds the speaker
// for every program of the chain, and closing it ends the whole chain at once.
//
// The test talks to the window as the X server's other clients would: it finds the window by its
// title, reads its pixels back from the server and sends it key, mouse and close events.
#include "window_fixture.h"

#include "installation_fixture.h"

namespace {

using namespace winfix;

// Every way to the display: the X server's shared memory (what a virtual display gets by itself), the
// window's pixel surface (a display without it) and the synchronised renderer (a graphics processor).
class WindowOutputTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::map<std::string, std::string> Output() const { return {{"APIVOL_WINDOW_OUTPUT", GetParam()}}; }
};
INSTANTIATE_TEST_SUITE_P(Outputs, WindowOutputTest, ::testing::Values("x11", "surface", "renderer"));

TEST_P(WindowOutputTest, ShowsTheScreenIn4By3WithSharpPixelsAndTakesTheScriptsKey) {
  program = Start("until parent\nkey A\nuntil touche 65\nsnap shown\n", Output());
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("touche 65");
  std::this_thread::sleep_for(300ms);  // a few refreshes of the display

  int width = 0, height = 0;
  WindowSize(w, width, height);
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 720);

  const Picture shot = Capture(w);
  ASSERT_EQ(shot.width, 960);
  const auto native = WaitForSnapshot(program.outDir, "shown");
  ASSERT_EQ(native.width, 640);
  ASSERT_EQ(native.height, 350);
  ExpectPicture(shot, native, program.outDir + "/window.png");

  // Sharp pixels: nothing but the picture's own colours, no blend at the edges.
  std::set<uint32_t> palette(native.rgb.begin(), native.rgb.end()), seen(shot.rgb.begin(), shot.rgb.end());
  for (uint32_t c : seen) EXPECT_TRUE(palette.count(c)) << std::hex << c;

  // The 200 x 100 bar comes out 1.37 times taller than wide in proportion (350 lines shown as 480).
  const Box bar = BoxOf(shot, 0xFFFFFF, shot.height);
  EXPECT_NEAR(bar.W(), 300, 1);
  EXPECT_NEAR(bar.H(), 206, 1);
  EXPECT_NEAR((static_cast<double>(bar.H()) / bar.W()) / (100.0 / 200.0), 480.0 / 350.0, 0.02);

  SendClose(w);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(WindowTest, HostKeysAndMouseReachTheProgram) {
  program = Start("");
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("parent");

  // Keys without a character: extended keys (0, scan code) or their control code.
  struct Special {
    KeySym sym, modifier;
    std::string shown;
  };
  const std::vector<Special> special = {
      {XK_F1, NoSymbol, "touche 0 59"},     {XK_F10, NoSymbol, "touche 0 68"},
      {XK_F10, XK_Control_L, "touche 0 103"}, {XK_F2, XK_Alt_L, "touche 0 105"},
      {XK_Left, NoSymbol, "touche 0 75"},   {XK_Up, NoSymbol, "touche 0 72"},
      {XK_Delete, NoSymbol, "touche 0 83"}, {XK_Return, NoSymbol, "touche 13"},
      {XK_BackSpace, NoSymbol, "touche 8"}, {XK_Tab, NoSymbol, "touche 9"}};
  for (const auto& [sym, modifier, shown] : special) {
    SendKey(w, sym, modifier);
    ExpectShows(shown);
  }
  SendKey(w, XK_b);
  ExpectShows("touche 98");
  SendKey(w, XK_c, XK_Control_L);
  ExpectShows("touche 3");

  // The text of a French keyboard, as code page 437 bytes.
  if (frenchLayout) {
    const std::vector<std::pair<KeySym, std::string>> french = {
        {XK_eacute, "touche 130"}, {XK_egrave, "touche 138"}, {XK_agrave, "touche 133"},
        {XK_ccedilla, "touche 135"}, {XK_ugrave, "touche 151"}, {XK_sterling, "touche 156"}};
    for (const auto& [sym, shown] : french) {
      KeyCode code = 0;
      unsigned state = 0;
      ASSERT_TRUE(KeyFor(sym, code, state)) << XKeysymToString(sym);
      SendKey(w, sym);
      ExpectShows(shown);
    }
  } else {
    std::cout << "[ INFO ] setxkbmap missing: the French keyboard is not tried\n";
  }

  // The mouse through the shown area: the window's centre is the middle of the 640 x 350 screen.
  SendMotion(w, 480, 360);
  SendButton(w, 480, 360, true);
  SendKey(w, XK_m);
  ExpectShows("souris 320 175 1");
  SendButton(w, 480, 360, false);
  SendMotion(w, 0, 719);
  SendKey(w, XK_m);
  ExpectShows("souris 0 349 0");

  SendKey(w, XK_Escape);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_P(WindowOutputTest, FullScreenKeysStayWithTheWindow) {
  program = Start("until parent\nsnap start\n", Output());
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("parent");
  const auto native = WaitForSnapshot(program.outDir, "start");
  ASSERT_EQ(native.width, 640);
  WindowManager manager(w);

  SendKey(w, XK_F11);
  ASSERT_EQ(manager.Serve(), FullScreen::On);
  int width = 0, height = 0;
  ASSERT_TRUE(WaitUntil([&] {
    WindowSize(w, width, height);
    return width == ScreenW && height == ScreenH;
  }, 3000ms)) << width << "x" << height;
  std::this_thread::sleep_for(300ms);
  // The 4:3 picture stands in the middle of the wide screen, black bars at its sides.
  const Picture full = Capture(w);
  ExpectPicture(full, native, program.outDir + "/fullscreen.png");
  const Area a = AreaOf(full.width, full.height);
  EXPECT_EQ(a.x, (ScreenW - ScreenH * 4 / 3) / 2);
  EXPECT_NEAR(BoxOf(full, 0xFFFFFF, full.height).x0, a.x + 100.0 * a.w / 640, 1);

  SendKey(w, XK_Return, XK_Alt_L);  // Alt+ENTREE: back to the window
  ASSERT_EQ(manager.Serve(), FullScreen::Off);

  // Neither key reached the program: the next key it reads is the first one it is given.
  SendKey(w, XK_z);
  ExpectShows("touche 122");
  for (const auto& f : program.Trace()) {
    if (f.size() >= 4 && f[2] == "text") {
      EXPECT_TRUE(f.back() == "parent" || f.back() == "touche 122") << f.back();
    }
  }
}

// Where no window manager answers (a bare X server, a kiosk), full screen is the window itself made
// as large as the screen, and the second F11 gives it its size back; the picture fills it each time.
TEST_P(WindowOutputTest, FullScreenWithoutAWindowManagerCoversTheScreenAndComesBack) {
  program = Start("until parent\nsnap start\n", Output());
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("parent");
  const auto native = WaitForSnapshot(program.outDir, "start");
  ASSERT_EQ(native.width, 640);
  const auto sizeBecomes = [&](int wantW, int wantH) {
    int width = 0, height = 0;
    const bool reached = WaitUntil([&] {
      WindowSize(w, width, height);
      return width == wantW && height == wantH;
    }, 3000ms);
    EXPECT_TRUE(reached) << width << "x" << height << " instead of " << wantW << "x" << wantH;
    return reached;
  };

  SendKey(w, XK_F11);
  ASSERT_TRUE(sizeBecomes(ScreenW, ScreenH));
  std::this_thread::sleep_for(300ms);
  ExpectPicture(Capture(w), native, program.outDir + "/fullscreen.png");

  SendKey(w, XK_F11);
  ASSERT_TRUE(sizeBecomes(960, 720));
  std::this_thread::sleep_for(300ms);
  ExpectPicture(Capture(w), native, program.outDir + "/windowed.png");
}

// Pixels of `colour` in a box of the window given in native pixels of the 640 x 350 text screen.
int CountIn(const Picture& p, int x0, int y0, int x1, int y1, uint32_t colour) {
  const Area a = AreaOf(p.width, p.height);
  int n = 0;
  for (int y = a.y + y0 * a.h / 350; y < a.y + y1 * a.h / 350; ++y)
    for (int x = a.x + x0 * a.w / 640; x < a.x + x1 * a.w / 640; ++x) n += p.At(x, y) == colour;
  return n;
}

TEST_F(WindowTest, BlinkingTextAndTheCursorBlinkAboutTwiceASecond) {
  program = Start("", {}, "texte");
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ASSERT_TRUE(WaitUntil([&] { return program.Traced("winprobe", "write", "fixe"); }, 5000ms));
  std::this_thread::sleep_for(100ms);

  // Cells are 8 x 14: "clignote" at column 10 of row 5, "fixe" at column 10 of row 7, the cursor's
  // underline on the last lines of the cell at column 40 of row 12 (light grey, the cell's ink).
  std::vector<bool> blinking, cursor;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < 1600ms) {
    const Picture p = Capture(w);
    EXPECT_GT(CountIn(p, 72, 84, 104, 98, 0xFFFFFF), 0) << "the steady text is always shown";
    blinking.push_back(CountIn(p, 72, 56, 136, 70, 0xFFFF55) > 0);
    cursor.push_back(CountIn(p, 312, 154, 320, 168, 0xAAAAAA) > 0);
    std::this_thread::sleep_for(40ms);
  }
  const auto toggles = [](const std::vector<bool>& v) {
    int n = 0;
    for (size_t i = 1; i < v.size(); ++i) n += v[i] != v[i - 1];
    return n;
  };
  // 1.6 s at about two blinks a second: some 6 changes (each blink shows and hides).
  EXPECT_GE(toggles(blinking), 4);
  EXPECT_LE(toggles(blinking), 9);
  EXPECT_GE(toggles(cursor), 4);
  EXPECT_LE(toggles(cursor), 9);
  SendKey(w, XK_Escape);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
}

TEST_F(WindowTest, SpeakerSoundsASquareWaveAndCanBeMuted) {
  if (!DiskAudioAvailable()) {
    GTEST_SKIP() << "SDL has no disk audio driver";
  }
  const std::string dir = harness::TempDir("window-audio");
  program = Start("until parent\nkey s\nuntil touche 115\n", DiskAudio(dir + "/on.raw"));
  ASSERT_TRUE(WaitUntil([&] { return program.HasEvent("winprobe", "nosound"); }, 8000ms)) << harness::ReadFile(program.outDir + "/stderr.txt");
  std::this_thread::sleep_for(200ms);
  SendClose(WaitForWindow());
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  const Tone on = ToneIn(dir + "/on.raw");
  EXPECT_NEAR(on.hz, 440, 440 * 0.02);
  EXPECT_NEAR(on.seconds, 0.4, 0.12);
  EXPECT_GT(on.peak, 1000);   // audible
  EXPECT_LT(on.peak, 10000);  // and modest
  Stop(program);

  auto muted = DiskAudio(dir + "/off.raw");
  muted["APIVOL_SOUND"] = "0";
  program = Start("until parent\nkey s\nuntil touche 115\n", muted);
  ASSERT_TRUE(WaitUntil([&] { return program.HasEvent("winprobe", "nosound"); }, 8000ms));
  EXPECT_TRUE(program.Traced("winprobe", "sound", "440"));  // the trace still records it
  SendClose(WaitForWindow());
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(ToneIn(dir + "/off.raw").peak, 0);
}

// Where the host has no audio device the speaker is silent and the terminal stays quiet: the sound
// library's search for a card prints nothing.
TEST_F(WindowTest, WithoutASoundCardNothingIsPrinted) {
  bool alsa = false;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) alsa = alsa || std::string(SDL_GetAudioDriver(i)) == "alsa";
  if (!alsa) GTEST_SKIP() << "SDL has no ALSA driver";
  program = Start("until parent\nkey s\nuntil touche 115\n",
                  {{"APIVOL_SOUND", "1"}, {"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CARD", "NoSuchCard"}});
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ASSERT_TRUE(WaitUntil([&] { return program.HasEvent("winprobe", "nosound"); }, 8000ms));
  SendClose(w);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(program.ExitCode(), 0);
  EXPECT_EQ(harness::ReadFile(program.outDir + "/stderr.txt"), "");
}

TEST_F(WindowTest, ChildRunsInTheSameWindowAndClosingEndsTheWholeChain) {
  const bool audio = DiskAudioAvailable();
  const std::string sound = harness::TempDir("window-audio") + "/chain.raw";
  program = Start("until parent\nkey x\nuntil enfant\nsnap enfant\n", audio ? DiskAudio(sound) : std::map<std::string, std::string>{});
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("enfant", "winchild");

  // The parent's window takes the keys for the child and shows the child's picture.
  SendKey(w, XK_k);
  ExpectShows("touche 107", "winchild");
  std::this_thread::sleep_for(300ms);
  const auto native = WaitForSnapshot(program.outDir, "enfant");
  ASSERT_EQ(native.width, 640);
  const Picture shot = Capture(w);
  // Above the child's key line (drawn after its snapshot), the window shows the snapshot.
  ExpectPicture(shot, native, program.outDir + "/window.png", 300);

  // The child's Sound is heard through the parent's audio device.
  if (audio) {
    SendKey(w, XK_s);
    ASSERT_TRUE(WaitUntil([&] { return program.HasEvent("winchild", "nosound"); }, 5000ms));
    std::this_thread::sleep_for(200ms);
    EXPECT_NEAR(ToneIn(sound).hz, 440, 440 * 0.02);
  }

  // Closing ends both programs at once; the parent does not go on after its child.
  const auto closed = std::chrono::steady_clock::now();
  SendClose(w);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_LT(std::chrono::steady_clock::now() - closed, 1500ms);
  EXPECT_EQ(program.ExitCode(), 0);
  EXPECT_EQ(RunningInGroup(program.pid), 0) << "a program of the chain is still running";
  EXPECT_FALSE(fs::exists(program.workDir + "/apres.txt"));
}

TEST_F(WindowTest, ChildEndsWhenTheWindowOwnerIsKilled) {
  program = Start("until parent\nkey x\n");
  ASSERT_NE(WaitForWindow(), 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("enfant", "winchild");
  kill(program.pid, SIGKILL);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_TRUE(WaitUntil([&] { return RunningInGroup(program.pid) == 0; }, 2000ms)) << "the child is still running";
}

// A window asked for where there is no display to open it on: one clear line, and the program ends.
TEST(WindowStart, WithoutADisplayTheProgramSaysSoAndEnds) {
  Program p = Start("", {{"DISPLAY", ":9999"}});
  ASSERT_TRUE(WaitUntil([&] { return p.Ended(); }, 10000ms));
  EXPECT_EQ(p.ExitCode(), 1);
  EXPECT_NE(harness::ReadFile(p.outDir + "/stderr.txt").find("impossible d'ouvrir la fenêtre"), std::string::npos)
      << harness::ReadFile(p.outDir + "/stderr.txt");
  Stop(p);
}

// The window closed on the adaptation's text screen, at an account's first start: the launcher ends
// there, saying so, instead of starting APIVOL into a missing configuration; the next start adapts.
TEST_F(WindowTest, ClosingTheWindowDuringTheFirstAdaptationEndsTheLauncher) {
  const std::string dir = installtest::FreshInstallation(harness::TempDir("window-first") + "/APIVO");
  program.outDir = harness::TempDir("window-out");
  program.workDir = dir;
  program.pid = fork();
  if (program.pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const char* v : {"APIVOL_MACHINE_FD", "APIVOL_CLOCK", "APIVOL_INPUT", "WAYLAND_DISPLAY"}) unsetenv(v);
    setenv("APIVOL_SCREEN", "window", 1);
    setenv("APIVOL_OUT", program.outDir.c_str(), 1);
    setenv("APIVOL_SOUND", "0", 1);
    setenv("DISPLAY", xDisplay.c_str(), 1);
    const int err = open((program.outDir + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    const std::string launcher = harness::SourcePath("packaging/apivol.sh");
    execl(launcher.c_str(), "apivol", "--programmes", dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(program.pid, program.pid);
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ASSERT_TRUE(WaitUntil([&] { return program.Traced("adapte", "write", "<ENTREE> pour poursuivre SVP "); }, 5000ms));
  SendClose(w);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 5000ms));
  const std::string said = harness::ReadFile(program.outDir + "/stderr.txt");
  EXPECT_EQ(program.ExitCode(), 1) << said;
  EXPECT_NE(said.find("apivol : l'adaptation à l'écran n'est pas allée à son terme ; elle reprendra au prochain "
                      "lancement"),
            std::string::npos)
      << said;
  EXPECT_FALSE(program.HasEvent("APIVOL", "open")) << "APIVOL started";
  EXPECT_FALSE(fs::exists(dir + "/par_ab.dat"));
}

}  // namespace


// Screen panels and prompts of the kit, run headless in the kit probe on an EGA screen: colour markers,
// boxed texts and their hot zones, the text entry, the key-or-click wait, the yes/no question and the
// stack of saved backgrounds; every dialogue also without a mouse driver.
#include <gtest/gtest.h>

#include <string>

#include "kit_probe_client.h"

using kittest::Probe;
using kittest::ProbeRun;
using kittest::RunProbe;

namespace {

constexpr uint32_t Black = 0x000000, Red = 0xAA0000, Magenta = 0xAA00AA, Blue = 0x0000AA,
                   LightCyan = 0x55FFFF, White = 0xFFFFFF;

size_t Sounds(const harness::Run& run, const std::string& hz) {
  size_t n = 0;
  for (const auto& s : run.Events("sound"))
    if (!s.empty() && s[0] == hz) ++n;
  return n;
}

TEST(KitPanels, MarkersAreNeverDrawnAndChooseTheColour) {
  ProbeRun r = RunProbe({.name = "markers"});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  struct Want { std::string text, colour; };
  const Want want[] = {
      {"QUITTER L'EXPERIENCE", "14"},      // 0xE3: the caller's colour
      {"QUITTER", "12"},                   // light red
      {"(ESC)-quitter", "14"},             // lower case is no quit word
      {"Elaborer des hypothèses", "7"},    // 0xEE: grey whatever the caller chose
      {"QUITTER", "7"},                    // 0xEE and 0xE3: grey, not red
      {"QUITTER", "12"},                   // 0xEE alone: the quit word still turns it red
      {"sans marque", "14"},
  };
  const auto texts = r.Texts();
  ASSERT_EQ(texts.size(), std::size(want));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i][0], "20") << i;  // a marker takes no place: every text starts at x
    EXPECT_EQ(texts[i][1], std::to_string(10 + 20 * i));
    EXPECT_EQ(texts[i][2], want[i].colour) << want[i].text;
    EXPECT_EQ(texts[i][3], want[i].text);
  }
  const auto after = r.values["ColourAfter"];
  ASSERT_EQ(after.size(), std::size(want));
  for (const auto& c : after) EXPECT_EQ(c, "14");  // the caller's colour comes back

  // On the two-colour displays the quit word is drawn in the light red slot, which shows (1), never in
  // 12, which those displays draw black.
  for (const char* driver : {"7", "1"}) {
    ProbeRun mono = RunProbe({.name = "markers", .env = {{"KIT_DRIVER", driver}}});
    ASSERT_EQ(mono.run.exitCode, 0) << mono.run.stderrText;
    EXPECT_EQ(mono.Texts().at(1).at(2), "1") << "driver " << driver;
  }
}

TEST(KitPanels, HintLinesMakeTheirBracketedWordsClickable) {
  // Zone of "(touche)": x 192..311; of "(ESC)": 336..447; both y 329..344.
  const std::string at = "192,335;191,335;311,335;312,335;336,329;447,344;448,344;400,345;400,328";
  ProbeRun r = RunProbe({.name = "textbox", .script = "snap boxes\nkey x\n", .env = {{"KIT_AT", at}}});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("notice.count"), "0");
  EXPECT_EQ(r.Value("choice.count"), "2");
  EXPECT_EQ(r.Value("choice.0"), "184,329,328,345,13");
  EXPECT_EQ(r.Value("choice.1"), "344,329,456,345,27");
  EXPECT_EQ(r.Value("ColourAfterChoice"), "0");
  EXPECT_EQ(r.Value("continue.0"), "192,329,312,345,116");
  EXPECT_EQ(r.Value("continue.1"), "336,329,448,345,27");
  // A boxed text without '(' keeps the zones of the last one that had any.
  EXPECT_EQ(r.Value("after.count"), "2");
  EXPECT_EQ(r.Value("after.0"), "192,329,312,345,116");
  EXPECT_EQ(r.Value("ZoneKeys"), "116,0,116,0,27,27,0,0,0,");
  EXPECT_EQ(Sounds(r.run, "1000"), 4u);  // a click for each answer

  const auto hint = r.TextsOf(" (touche)-suite    (ESC)-quitter  ");
  ASSERT_EQ(hint.size(), 1u);
  EXPECT_EQ(hint[0][0], "184");  // centred: round((639 - 272) / 2)
  EXPECT_EQ(hint[0][1], "332");
  EXPECT_EQ(hint[0][2], "14");

  const auto snap = r.run.Snap("boxes");
  ASSERT_GT(snap.width, 0);
  // The notice at design 100, 150: text at 103, 153, 280 pixels wide, with its shadow.
  EXPECT_EQ(snap.At(100, 157), LightCyan);  // frame
  EXPECT_EQ(snap.At(101, 157), Red);        // fill
  EXPECT_EQ(snap.At(388, 164), White);      // shadow beyond the box
  EXPECT_EQ(snap.At(390, 164), Black);
  // The hint box: frame white, fill blue.
  EXPECT_EQ(snap.At(181, 335), White);
  EXPECT_EQ(snap.At(182, 335), Blue);
}

struct EntryCase {
  std::string script;
  std::map<std::string, std::string> env;
  std::string text, lastKey, lastTyped;
};

void RunEntryCases(const std::vector<EntryCase>& cases) {
  for (const EntryCase& c : cases) {
    ProbeRun r = RunProbe({.name = "readtext", .script = c.script, .env = c.env});
    ASSERT_EQ(r.run.exitCode, 0) << c.script << r.run.stderrText;
    EXPECT_EQ(r.Value("Text"), c.text) << c.script;
    EXPECT_EQ(r.Value("LastKey"), c.lastKey) << c.script;
    if (!c.lastTyped.empty()) {
      EXPECT_EQ(r.Value("LastTypedKey"), c.lastTyped) << c.script;
    }
  }
}

TEST(KitPanels, TextEntryEditingRules) {
  RunEntryCases({
      {"type abc\nkey ENTER\n", {{"KIT_MAXLEN", "2"}}, "AB", "13", "13"},  // the third letter is ignored
      {"type a;\nkey ENTER\n", {}, "A.", "13", ""},
      {"type a_,?\nkey ESC\n", {}, "A-..", "27", "27"},
      {"type hPk\nkey ENTER\n", {}, "HPK", "13", ""},                   // plain H, P, K are letters
      {"type ab\nkey LEFT\nkey ENTER\n", {}, "A", "13", ""},            // the left arrow deletes
      {"type ab\nkey BACKSPACE\ntype c\nkey ENTER\n", {}, "AC", "13", ""},
      {"type ab\nkey UP\n", {}, "AB", "72", "72"},                      // the arrows end the entry
      {"type ab\nkey DOWN\n", {}, "AB", "80", ""},
      {"key RIGHT\nkey ENTER\n", {}, "M", "13", ""},                     // another extended key: its scan code
      {"type x\n", {{"KIT_SINGLE", "1"}}, "X", "88", "120"},            // one key; the raw key stays lower case
      {"type as\ntype x\n", {{"KIT_STOP_ON_S", "1"}}, "AS", "83", ""},  // 's' ends once appended
      {"type as\nkey ENTER\n", {}, "AS", "13", ""},
      {"type a\ntype s\nkey ENTER\n", {{"KIT_STOP_ON_S", "1"}, {"KIT_MAXLEN", "1"}}, "A", "13", ""},
  });
}

TEST(KitPanels, TextEntryEchoesUnderItsCursorAndClicksOnEmptyBackspace) {
  ProbeRun r = RunProbe({.name = "readtext", .script = "key BACKSPACE\ntype ab\nkey BACKSPACE\ntype c\nkey ENTER\n"});
  EXPECT_EQ(r.Value("Text"), "AC");
  EXPECT_EQ(Sounds(r.run, "1000"), 1u);  // backspace on the empty entry only clicks
  const auto texts = r.Texts();
  ASSERT_EQ(texts.size(), 3u);
  const std::vector<std::vector<std::string>> want = {
      {"100", "100", "15", "A"}, {"108", "100", "15", "B"}, {"108", "100", "15", "C"}};
  EXPECT_EQ(texts, want);
}

TEST(KitPanels, TextEntryClickAnswers) {
  // The answer place is 100, 100; BoxNumbers are 12, 3, 45, 7 in four columns of 159 pixels.
  const std::map<std::string, std::string> yesNo = {{"KIT_SINGLE", "1"}, {"KIT_MOUSE", "1"}, {"KIT_MAXLEN", "1"}};
  std::map<std::string, std::string> columns = yesNo;
  columns["KIT_COLUMNS"] = "1";
  RunEntryCases({
      {"click right 95 105\n", yesNo, "O", "79", "79"},  // near the answer place: yes, whatever button
      {"click left 114 119\n", yesNo, "O", "79", "79"},
      {"click left 115 105\n", yesNo, "", "0", "0"},     // outside: a click that answers nothing
      {"click left 300 300\n", yesNo, "", "0", "0"},
      {"click left 10 50\n", columns, "1", "49", "49"},
      {"click left 170 50\n", columns, "3", "51", "51"},
      {"click left 639 50\n", columns, "7", "55", "55"},  // column 5 is limited to 4
      {"click left 170 150\n", columns, "", "0", "0"},     // below the columns
      // A press answers where it was made, wherever the mouse is let go.
      {"mouse 95 105\npress left\nwait 200\nmouse 300 300\nwait 200\nrelease left\n", yesNo, "O", "79", "79"},
      {"mouse 300 300\npress left\nwait 200\nmouse 95 105\nwait 200\nrelease left\n", yesNo, "", "0", "0"},
      {"mouse 10 50\npress left\nwait 200\nmouse 330 50\nwait 200\nrelease left\n", columns, "1", "49", "49"},
  });
}

TEST(KitPanels, WaitKeyOrClick) {
  struct Case { std::string script, lastKey, next; };
  const Case cases[] = {
      // The wait drops the keys typed before it: these come once it waits.
      {"wait 20\nkey F1\n", "0", "59"},  // the scan code is left waiting
      {"key a\nwait 20\nkey b\n", "98", ""},
      {"click left 10 10\n", "13", ""},
      {"click right 10 10\n", "27", ""},
  };
  for (const Case& c : cases) {
    ProbeRun r = RunProbe({.name = "waitkey", .script = c.script});
    ASSERT_EQ(r.run.exitCode, 0) << c.script << r.run.stderrText;
    EXPECT_EQ(r.Value("LastKey"), c.lastKey) << c.script;
    EXPECT_EQ(r.Value("Next"), c.next) << c.script;
  }
}

TEST(KitPanels, AskConfirmYesOnlyForO) {
  struct Case { std::string text, script, answer, declined, input; };
  // The answer place of the quit panel at design 100, 100 is 243, 133.
  const Case cases[] = {
      {"quit", "key o\n", "1", "0", "O"},
      {"quit", "key N\n", "0", "1", "N"},
      {"quit", "key s\n", "0", "1", "S"},  // the S answer that ends APIVOL
      {"quit", "key ENTER\n", "0", "1", ""},
      {"quit", "click right 240 135\n", "1", "0", "O"},
      {"quit", "click left 500 300\n", "0", "1", ""},
      {"continue", "key O\n", "1", "0", "O"},
  };
  for (const Case& c : cases) {
    ProbeRun r = RunProbe({.name = "confirm", .script = c.script + "key x\n", .env = {{"KIT_TEXT", c.text}}});
    ASSERT_EQ(r.run.exitCode, 0) << c.script << r.run.stderrText;
    EXPECT_EQ(r.Value("Answer"), c.answer) << c.script;
    EXPECT_EQ(r.Value("ConfirmDeclined"), c.declined) << c.script;
    EXPECT_EQ(r.Value("InputText"), c.input) << c.script;
    EXPECT_EQ(r.Value("SavedCount"), "0") << c.script;
  }
}

TEST(KitPanels, AskConfirmPanelRedForQuitMagentaOtherwiseAndTakenOffAfter) {
  for (const auto& [text, fill] : {std::pair<std::string, uint32_t>{"quit", Red}, {"continue", Magenta}}) {
    ProbeRun r = RunProbe({.name = "confirm",
                           .script = "until la touche O\nsnap panel\nkey n\nsnap after\nkey x\n",
                           .env = {{"KIT_TEXT", text}}});
    const auto panel = r.run.Snap("panel");
    ASSERT_GT(panel.width, 0) << text;
    EXPECT_EQ(panel.At(102, 103), fill) << text;
    EXPECT_EQ(panel.At(103, 104), White) << text;  // frame
    const auto title = r.TextsOf(text == "quit" ? "Pour QUITTER" : "Pour avoir la SUITE");
    ASSERT_EQ(title.size(), 1u) << text;
    EXPECT_EQ(title[0][2], "15") << text;  // white, and the marker keeps the quit word from red
    const auto after = r.run.Snap("after");
    ASSERT_GT(after.width, 0) << text;
    EXPECT_EQ(after.At(102, 103), Black) << text;
  }
}

TEST(KitPanels, SavedBackgroundsComeBackInOrder) {
  ProbeRun r = RunProbe({.name = "background"});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("EmptyRestore"), "1");
  EXPECT_EQ(r.Value("Depth"), "5");         // seven saves: the two oldest were dropped
  EXPECT_EQ(r.Value("Restored"), "11111");  // the five newest restored, newest first
  EXPECT_EQ(r.Value("DepthAfter"), "0");
  EXPECT_EQ(r.Value("Forgotten"), "0");
}

TEST(KitPanels, EveryDialogueWorksWithoutAMouseDriver) {
  const std::map<std::string, std::string> none = {{"APIVOL_MOUSE", "0"}};
  ProbeRun r = RunProbe({.name = "confirm", .script = "key o\nkey x\n", .env = none});
  EXPECT_EQ(r.Value("Answer"), "1");
  r = RunProbe({.name = "confirm", .script = "key n\nkey x\n", .env = none});
  EXPECT_EQ(r.Value("Answer"), "0");
  EXPECT_EQ(r.Value("ConfirmDeclined"), "1");

  std::map<std::string, std::string> entry = none;
  entry["KIT_MOUSE"] = "1";
  RunEntryCases({{"type oui\nkey ENTER\n", entry, "OUI", "13", ""}});

  r = RunProbe({.name = "waitkey", .script = "wait 20\nkey ESC\n", .env = none});
  EXPECT_EQ(r.Value("LastKey"), "27");
  r = RunProbe({.name = "textbox", .script = "key ENTER\n", .env = none});
  EXPECT_EQ(r.run.exitCode, 0);
}

}  // namespace

// The kit's menu engine, run headless in the menu probe: the three kinds of panel, moving and choosing
// with keys, clicks and ScriptKeys, the '$' key, the row pitch on EGA and CGA, and the saved
// background under a panel.
//
// The probe's menu stands at design 100, 50: on EGA its text starts at 107, 57; rows of 9 pixels put
// the title at 57 and items 1 to 4 ("Observer", "Dresser", "Morphologie", "QUITTER") at 66, 75, 84,
// 93; the item area is 100 < x < 202, 64 < y < 108.
#include <gtest/gtest.h>

#include <string>

#include "menu_probe_client.h"

using kittest::Probe;
using kittest::ProbeRun;
using kittest::RunMenuProbe;

namespace {

using Env = std::map<std::string, std::string>;

size_t Sounds(const harness::Run& run, const std::string& hz) {
  size_t n = 0;
  for (const auto& s : run.Events("sound"))
    if (!s.empty() && s[0] == hz) ++n;
  return n;
}

long TimeOf(const std::string& traceLine) { return std::stol(traceLine.substr(0, traceLine.find('\t'))); }

struct MenuCase {
  std::string script;
  Env env;
  std::string result, lastKey;
};

void RunMenuCases(const std::vector<MenuCase>& cases) {
  for (const MenuCase& c : cases) {
    ProbeRun r = RunMenuProbe({.name = "panel", .script = c.script, .env = c.env});
    ASSERT_EQ(r.run.exitCode, 0) << c.script << r.run.stderrText;
    EXPECT_EQ(r.Value("Result"), c.result) << c.script;
    EXPECT_EQ(r.Value("LastKey"), c.lastKey) << c.script;
  }
}

TEST(KitMenus, KeysMoveWrapAndEnd) {
  const Env at4 = {{"KIT_SELECTED", "4"}}, at2 = {{"KIT_SELECTED", "2"}};
  RunMenuCases({
      {"key DOWN\nkey ENTER\n", at4, "1", "13"},            // below the last item: the first
      {"key UP\nkey ENTER\n", {}, "4", "13"},               // above the first: the last
      {"key DOWN\nkey DOWN\nkey ENTER\n", at2, "4", "13"},
      {"key ESC\n", at2, "2", "27"},                        // abandoned: the current item all the same
      {"key DOWN\nkey c\n", at2, "3", "99"},                // C and Q are the caller's commands
      {"key Q\n", at2, "2", "81"},
      {"key P\nkey H\nkey ENTER\n", at2, "2", "13"},        // the plain letters move nothing
      {"key F9\nkey PGDN\nkey x\nkey ENTER\n", at2, "2", "13"},  // scan codes 67 'C' and 81 'Q' end nothing
  });
}

TEST(KitMenus, ClicksChooseOnlyOnItems) {
  const Env env = {{"KIT_SELECTED", "2"}, {"KIT_HINT", "1"}};
  RunMenuCases({
      {"click left 150 86\n", env, "3", "13"},
      {"click left 150 60\nkey ENTER\n", env, "2", "13"},   // the title row selects nothing
      {"click right 500 200\n", env, "2", "27"},            // anywhere: abandon, the current item
      {"click left 150 105\n", env, "4", "13"},             // the band under the last item is the last item's
      {"click left 100 86\nkey ENTER\n", env, "2", "13"},   // just left of the area
      {"click left 101 86\n", env, "3", "13"},
      {"click left 400 335\n", env, "2", "27"},             // "(ESC)" of the hint line
      {"click left 200 335\n", env, "2", "13"},             // "(↑↓ ENTREE)"
      {"click left 300 300\nkey UP\nkey ENTER\n", env, "1", "13"},  // a click on nothing
  });
}

TEST(KitMenus, WorksFromTheKeyboardWithoutAMouseDriver) {
  RunMenuCases({{"key DOWN\nkey DOWN\nkey ENTER\n", {{"APIVOL_MOUSE", "0"}}, "3", "13"}});
}

TEST(KitMenus, HighlightCoversTheItemsOwnLength) {
  ProbeRun r = RunMenuProbe({.name = "panel",
                             .script = "until QUITTER\nsnap before\nkey DOWN\nsnap after\nkey ENTER\n",
                             .env = {{"KIT_SELECTED", "2"}}});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  // Each round redraws the previous item plainly (yellow), then the current one in inverse (blue).
  const std::vector<std::vector<std::string>> want = {
      {"107", "75", "14", "Dresser"}, {"107", "75", "1", "Dresser"},
      {"107", "75", "14", "Dresser"}, {"107", "84", "1", "Morphologie"}};
  const auto texts = r.Texts();
  ASSERT_GE(texts.size(), 5u + want.size());
  EXPECT_EQ(std::vector(texts.begin() + 5, texts.begin() + 5 + want.size()), want);

  const uint32_t Yellow = 0xFFFF55, Blue = 0x0000AA;
  const auto before = r.run.Snap("before");
  ASSERT_GT(before.width, 0);
  EXPECT_EQ(before.At(106, 74), Yellow);  // the bar of "Dresser": 106..163
  EXPECT_EQ(before.At(163, 74), Yellow);
  EXPECT_EQ(before.At(164, 74), Blue);
  EXPECT_EQ(before.At(150, 83), Blue);    // "Morphologie" plain
  const auto after = r.run.Snap("after");
  ASSERT_GT(after.width, 0);
  EXPECT_EQ(after.At(106, 74), Blue);
  EXPECT_EQ(after.At(195, 83), Yellow);   // the bar of "Morphologie": 106..195
  EXPECT_EQ(after.At(196, 83), Blue);
}

// "QUITTER" without its marker is light red; chosen, on the yellow bar of the sixteen colours, it is
// drawn red, which reads there (light red would give a contrast under 3).
TEST(KitMenus, AChosenQuitItemReadsOnItsBar) {
  ProbeRun r = RunMenuProbe(
      {.name = "panel", .script = "until QUITTER\nsnap chosen\nkey UP\nsnap plain\nkey ENTER\n",
       .env = {{"KIT_SELECTED", "4"}}});
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  // "QUITTER" at 107, 93.
  const harness::GroundAndInk chosen = harness::GroundAndInkOf(r.run.Snap("chosen"), 107, 93, 8 * 7, 8);
  EXPECT_EQ(chosen.ground, 0xFFFF55u);
  EXPECT_GE(harness::Contrast(chosen.ground, chosen.ink), 4.5) << std::hex << chosen.ink;
  const harness::GroundAndInk plain = harness::GroundAndInkOf(r.run.Snap("plain"), 107, 93, 8 * 7, 8);
  EXPECT_EQ(plain.ground, 0x0000AAu);
  EXPECT_EQ(plain.ink, 0xFF5555u);  // light red on the blue fill
}

TEST(KitMenus, DollarKeyCountsTheBeesAsTrained) {
  for (const std::string key : {"$", "£"}) {
    ProbeRun r = RunMenuProbe({.name = "panel", .script = "key " + key + "\nkey DOWN\nkey ENTER\n"});
    ASSERT_EQ(r.run.exitCode, 0) << key << r.run.stderrText;
    EXPECT_EQ(r.Value("Trained"), "O") << key;
    EXPECT_EQ(r.Value("Result"), "2") << key;  // the menu goes on
    EXPECT_EQ(Sounds(r.run, "500"), 1u) << key;
    EXPECT_EQ(Sounds(r.run, "1000"), 1u) << key;
  }
  ProbeRun r = RunMenuProbe({.name = "panel", .script = "key ENTER\n"});
  EXPECT_EQ(r.Value("Trained"), "N");
  EXPECT_EQ(Sounds(r.run, "500"), 0u);
}

TEST(KitMenus, ScriptKeysDriveTheMenuWithoutTheUser) {
  struct Case { std::string keys, index, selected, result, indexAfter; };
  const Case cases[] = {
      {"80,80,13", "0", "1", "3", "4"},  // from the length byte, which is no menu key
      {"72,13", "1", "2", "1", "3"},     // 'H' is the up arrow there
      {"27,13", "1", "2", "2", "3"},     // so is ESC an extended key, which ends nothing
  };
  for (const Case& c : cases) {
    ProbeRun r = RunMenuProbe({.name = "panel",
                               .env = {{"KIT_SCRIPT_KEYS", c.keys},
                                       {"KIT_SCRIPT_INDEX", c.index},
                                       {"KIT_SELECTED", c.selected}}});
    ASSERT_EQ(r.run.exitCode, 0) << c.keys << r.run.stderrText;  // no key of the user was needed
    EXPECT_EQ(r.Value("Result"), c.result) << c.keys;
    EXPECT_EQ(r.Value("LastKey"), "13") << c.keys;
    EXPECT_EQ(r.Value("ScriptIndex"), c.indexAfter) << c.keys;
  }
  // One key every 300 ms: the third highlight comes 900 ms after the first.
  ProbeRun r = RunMenuProbe({.name = "panel", .env = {{"KIT_SCRIPT_KEYS", "80,80,13"}}});
  std::vector<long> inverse;
  for (const auto& line : r.run.trace)
    if (line.find("\ttext\t") != std::string::npos && line.find("\t1\t") != std::string::npos) inverse.push_back(TimeOf(line));
  ASSERT_EQ(inverse.size(), 4u);  // item 1 twice (after the length byte), 2, 3
  EXPECT_EQ(inverse[3] - inverse[0], 900);
}

TEST(KitMenus, RowPitchByDisplayAndTitle) {
  struct Case { std::string driver, spacing, title, items, keepSingle, savedSize, firstItemY; };
  // EGA text at 107, 57; CGA at 57, 36. The saved area is 8 L + 15 wide and P n + 13 high.
  const Case cases[] = {
      {"3", "2", "Menu", "4", "0", "103x103", "75"},
      {"3", "2", "1 Menu", "4", "0", "103x58", "66"},  // a title beginning with '1': single spacing
      {"3", "1", "Message", "0", "0", "71x22", ""},
      {"3", "2", "Message", "0", "0", "71x31", ""},
      {"1", "2", "Menu", "4", "0", "103x58", "45"},    // CGA: single spacing for every panel
      {"1", "3", "Menu", "4", "0", "103x58", "45"},
      {"1", "1", "Message", "0", "0", "71x31", ""},    // except a title-only one
      {"1", "1", "Message", "0", "1", "71x22", ""},    // unless sociale keeps single spacing
      {"1", "1", "1 Message", "0", "0", "87x22", ""},
  };
  for (const Case& c : cases) {
    const std::string what = c.driver + "/" + c.spacing + "/" + c.title + "/" + c.keepSingle;
    ProbeRun r = RunMenuProbe({.name = "panel",
                               .env = {{"KIT_DRIVER", c.driver},
                                       {"APIVOL_DISPLAY", c.driver == "1" ? "cga" : "ega"},
                                       {"KIT_SPACING", c.spacing},
                                       {"KIT_TITLE", c.title},
                                       {"KIT_ITEMS", c.items},
                                       {"KIT_KEEP_SINGLE", c.keepSingle},
                                       {"KIT_SAVE", "1"},
                                       {"KIT_INTERACTIVE", "0"}}});
    ASSERT_EQ(r.run.exitCode, 0) << what << r.run.stderrText;
    EXPECT_EQ(r.Value("Result"), "0") << what;  // not interactive
    EXPECT_EQ(r.Value("SavedCount"), "1") << what;
    EXPECT_EQ(r.Value("SavedSize"), c.savedSize) << what;
    if (!c.firstItemY.empty()) {
      const auto item = r.TextsOf("Observer");
      ASSERT_EQ(item.size(), 1u) << what;
      EXPECT_EQ(item[0][1], c.firstItemY) << what;
    }
  }
}

TEST(KitMenus, TitleOnlyAndQuestionPanelsKeepTheSelection) {
  RunMenuCases({
      // A title-only panel reads a line of at most InputMaxLen characters and always ends with ESC.
      {"type abcdefg\nkey ENTER\n", {{"KIT_ITEMS", "0"}, {"KIT_INPUT_MAX", "5"}, {"KIT_SELECTED", "7"}}, "7", "27"},
      // A question panel takes one key.
      {"key o\n", {{"KIT_CENTRE", "1"}, {"KIT_CENTRE_LINES", "1"}, {"KIT_SELECTED", "7"}}, "7", "79"},
  });
  ProbeRun r = RunMenuProbe({.name = "panel", .script = "type abcdefg\nkey ENTER\n",
                             .env = {{"KIT_ITEMS", "0"}, {"KIT_INPUT_MAX", "5"}}});
  EXPECT_EQ(r.Value("InputText"), "ABCDE");
}

TEST(KitMenus, SavedBackgroundComesBackUnlessKept) {
  struct Case { std::string restore, savedCount, kept; };
  for (const Case& c : {Case{"1", "0", "1"}, Case{"0", "1", "0"}}) {
    ProbeRun r = RunMenuProbe({.name = "panel",
                               .script = "key ESC\n",
                               .env = {{"KIT_STRIPES", "1"}, {"KIT_SAVE", "1"}, {"KIT_RESTORE", c.restore}}});
    ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    EXPECT_EQ(r.Value("SavedCount"), c.savedCount) << c.restore;
    EXPECT_EQ(r.Value("ScreenKept"), c.kept) << c.restore;
  }
  ProbeRun r = RunMenuProbe({.name = "panel", .env = {{"KIT_SAVE", "1"}, {"KIT_INTERACTIVE", "0"}}});
  EXPECT_EQ(r.Value("SavedAt"), "100,51");  // (x - 7, y - 6)
}

}  // namespace

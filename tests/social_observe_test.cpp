// "Observer leur comportement" run headless: the field with the patch of flowers, the scout flying
// alone to it and back, the crowd that then flies to the same place, and the questionnaire.
#include <gtest/gtest.h>

#include <string>

#include "social_curve_fixture.h"
#include "sociale_fixture.h"

namespace {

using namespace curvetest;
using socialetest::Choose;
using socialetest::RunSociale;
using socialetest::SnapshotPath;
using socialetest::ToSocialMenu;

// The field on the screen (offset (80, 40), scale 1.5): the patch of toute.bin round (249, 37) in
// file units, and a corner of the field that no bee flies over.
struct Area {
  int x1, y1, x2, y2;
};
constexpr Area Patch = {410, 60, 510, 140}, AwayCorner = {440, 250, 555, 335};

// Pixels of the area that differ between two pictures.
int Changed(const harness::Run::Picture& a, const harness::Run::Picture& b, const Area& r) {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

TEST(ObserveBehaviour, TheScoutFliesAloneToThePatchThenTheCrowdFliesThereToo) {
  // The scout's tour takes some 8 seconds of machine time; the crowd is watched for 3.
  const int shots = 12, scoutShots = 20;
  // The first time, the key that goes past the notice waits in the buffer until the scout is back.
  const std::string first = ToSocialMenu + Choose(1) + "until Vous allez avoir\nwait 200\nsnap field\nkey SPACE\n" +
                            "until Et bient\nwait 1500\n" + SnapSeries("crowd", shots, 250) +
                            "key SPACE\nuntil le Q.C.M.\nwait 100\nkey N\n";
  // The second time there is no notice, and a key stops the scout as it stops the crowd.
  const std::string second = "until EXPERIENCES SUR LA VIE SOCIALE\nwait 200\nkey ENTER\nuntil Une abeille part\nsnap meadow\nwait 300\n" +
                             SnapSeries("scout", scoutShots, 300) + "key SPACE\nuntil Et bient\nwait 500\nkey SPACE\n" +
                             "until le Q.C.M.\nwait 100\nkey O\nuntil quitter\nend\n";
  const auto run = RunSociale({.script = first + second});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  const int leaves = FindLine(run, "text", "Une abeille part"), back = FindLine(run, "text", "Et bient");
  ASSERT_GE(leaves, 0);
  ASSERT_GT(back, leaves);
  // Her whole tour: out to the patch and back, several seconds of machine time.
  EXPECT_GE(std::stol(harness::SplitTabs(run.trace[back])[0]) - std::stol(harness::SplitTabs(run.trace[leaves])[0]), 5000);
  int notices = 0;
  for (int at = FindLine(run, "text", "Vous allez avoir"); at >= 0; at = FindLine(run, "text", "Vous allez avoir", at + 1))
    ++notices;
  EXPECT_EQ(notices, 1);

  // The crowd's 28 flowers stand at the patch as plain yellow marks, among the flowers of the meadow.
  const harness::Run::Picture field = run.Snap("field");
  socialetest::WritePng(SnapshotPath("observe_field"), field);
  EXPECT_GT(CountColour(field, Yellow, Patch.x1, Patch.y1, Patch.x2, Patch.y2), 400);

  // One bee at a time while the scout flies (over the meadow of that visit, drawn anew), never over
  // the far corner; she reaches the patch.
  const harness::Run::Picture meadow = run.Snap("meadow");
  int inPatch = 0;
  for (int i = 0; i < scoutShots; ++i) {
    const harness::Run::Picture p = run.Snap("scout" + std::to_string(i));
    ASSERT_GT(p.width, 0);
    EXPECT_LE(Changed(p, meadow, {100, 45, 560, 340}), 81) << "scout" << i;
    EXPECT_EQ(Changed(p, meadow, AwayCorner), 0) << "scout" << i;
    inPatch += Changed(p, meadow, Patch) > 0;
  }
  EXPECT_GT(inPatch, 0);

  // Then several bees at once, all on the way between the hive and the patch.
  int crowded = 0, crowdInPatch = 0;
  for (int i = 0; i < shots; ++i) {
    const harness::Run::Picture p = run.Snap("crowd" + std::to_string(i));
    ASSERT_GT(p.width, 0);
    EXPECT_EQ(Changed(p, field, AwayCorner), 0) << "crowd" << i;
    crowded += Changed(p, field, {80, 45, 560, 340}) > 100;
    crowdInPatch += Changed(p, field, Patch) > 0;
  }
  EXPECT_GT(crowded, 0);
  EXPECT_GT(crowdInPatch, 0);
  socialetest::WritePng(SnapshotPath("observe_crowd"), run.Snap("crowd" + std::to_string(shots - 1)));

  bool ranQcm = false;
  for (const auto& e : run.Events("exec")) ranQcm |= e.size() >= 2 && e[1].find("OBSSOC.QCM") != std::string::npos;
  EXPECT_TRUE(ranQcm);
}

// On CGA the field starts right under the title: the commentaries of the scout and of the crowd leave
// the title as it was drawn.
TEST(ObserveBehaviour, OnCgaTheCommentariesLeaveTheTitleWhole) {
  const std::string script = ToSocialMenu + Choose(1) + "until Vous allez avoir\nwait 200\nsnap notice\nkey SPACE\n" +
                             "until Une abeille part\nwait 500\nsnap scout\nuntil Et bient\nwait 1500\nsnap crowd\n" +
                             "key SPACE\nuntil le Q.C.M.\nwait 100\nkey N\nuntil EXPERIENCES SUR LA VIE SOCIALE\nend\n";
  const auto run = RunSociale({.script = script, .display = "cga"});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  const int title = FindLine(run, "text", "OBSERVER LE COMPORTEMENT");
  ASSERT_GE(title, 0);
  const std::vector<TextLine> lines = TextsBetween(run, title, title + 1);
  ASSERT_EQ(lines.size(), 1u);
  const harness::Run::Picture before = run.Snap("notice");
  const TextLine& t = lines[0];
  for (const char* shot : {"scout", "crowd"})
    EXPECT_EQ(Changed(before, run.Snap(shot), {t.x, t.y, t.x + t.w - 1, t.y + 7}), 0) << shot;
  socialetest::WritePng(SnapshotPath("observe_cga_crowd"), run.Snap("crowd"));
}

}  // namespace

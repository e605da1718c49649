// The five labelled drawings of the morphology module as the package installs them: each drawn where
// the module draws it on the EGA screen, with its organ outlines laid over it. Every reference point
// names its own organ through the module's search, every outline holds lines of the drawing, and a
// picture of each plate with its outlines is written to be looked at (build/.../pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cp437.h"
#include "display_setup.h"
#include "graph.h"
#include "graphics_fixture.h"
#include "private/machine_services.h"
#include "kit_state.h"
#include "organ_table.h"
#include "vector_drawing.h"
#include "png_writer.h"

namespace {

struct Plate {
  const char* name;
  int x0, y0;  // the module's origin of the drawing
  std::vector<const char*> organs;  // every organ name the plate must offer (UTF-8)
};

const Plate Plates[] = {
    {"abeil2a", 50, 15,
     {"Tête", "Thorax", "Abdomen", "Antenne", "Oeil composé", "Aile antérieure", "Aile postérieure",
      "Patte antérieure", "Patte médiane", "Patte postérieure", "Aiguillon"}},
    {"buccriqa", -150, 0,
     {"Labre", "Mandibule", "Mâchoire", "Palpe maxillaire", "Lèvre inférieure", "Palpe labial"}},
    {"buccaba", 140, 0, {"Labre", "Mandibule", "Mâchoire (galéa)", "Palpe labial", "Langue"}},
    {"tetaba", -150, 25, {"Oeil composé", "Ocelle", "Antenne", "Mandibule", "Trompe"}},
    {"patposta", 150, 25,
     {"Hanche", "Trochanter", "Fémur", "Tibia", "Corbeille à pollen", "Peigne à pollen", "Presse à pollen",
      "Métatarse", "Brosse à pollen (face interne)", "Tarse", "Griffes"}},
};

// Test names and failure messages show the plate by its name.
void PrintTo(const Plate& p, std::ostream* os) { *os << p.name; }

constexpr uint8_t OutlineColour = 4, RefColour = 2;

class OrganPlates : public ::testing::TestWithParam<Plate> {
 protected:
  void SetUp() override {
    graphtest::StartMachine();
    graphtest::OpenEga();
    ConfigRecord[CfgDriver] = EGA;
    GraphDriver = EGA;
    SetupDisplay();
    DataPath = APIVO_DIR "/";
    ThumbnailPending = 0;
  }
  void TearDown() override { CloseGraph(); }
};

// The lit pixels of the drawing inside the outline (its border left out).
int LitInside(const OrganShape& s, const std::vector<uint8_t>& drawn) {
  int n = 0;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x)
      if (drawn[static_cast<size_t>(y) * (GetMaxX() + 1) + x] != 0 && OrganContains(s, x, y)) ++n;
  return n;
}

TEST_P(OrganPlates, EveryReferencePointNamesItsOrganAndEveryOutlineLiesOnTheDrawing) {
  const Plate& p = GetParam();
  DrawVectorFile(std::string(p.name) + ".dat", p.x0, p.y0, 2.0, 1.75, 1);
  std::vector<uint8_t> drawn;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x) drawn.push_back(static_cast<uint8_t>(GetPixel(x, y)));
  ASSERT_GT(graphtest::CountColour(14) + graphtest::CountColour(15), 200);

  LoadOrgans(p.name);
  ASSERT_GT(OrganCount, 0);
  std::vector<std::string> names;
  for (int i = 0; i < OrganCount; ++i) {
    const OrganShape& s = Organs[i].shape;
    const std::string name = cp437::ToUtf8(Organs[i].name.view());
    names.push_back(name);
    EXPECT_EQ(OrganAt(s.refX, s.refY), Organs[i].name.view()) << name;
    EXPECT_GE(LitInside(s, drawn), 8) << name << ": an outline with hardly any line of the drawing in it";
    SetColor(OutlineColour);
    for (int k = 0; k + 1 < s.count; ++k) Line(s.x[k], s.y[k], s.x[k + 1], s.y[k + 1]);
    SetColor(RefColour);
    Line(s.refX - 2, s.refY, s.refX + 2, s.refY);
    Line(s.refX, s.refY - 2, s.refX, s.refY + 2);
  }
  for (const char* wanted : p.organs)
    EXPECT_TRUE(std::find(names.begin(), names.end(), wanted) != names.end()) << "missing organ " << wanted;
  for (const std::string& name : names)
    EXPECT_TRUE(std::find_if(p.organs.begin(), p.organs.end(), [&](const char* w) { return name == w; }) != p.organs.end())
        << "unexpected organ " << name;

  std::filesystem::create_directories(APIVOL_PICTURES);
  std::vector<uint32_t> rgb(720 * 350);
  int w = 0, h = 0;
  mach::RenderScreen(rgb.data(), w, h, false);
  EXPECT_TRUE(WritePngFile(std::string(APIVOL_PICTURES) + "/organs_" + p.name + ".png", rgb.data(), w, h));
}

// The long hairs that fringe the pollen basket belong to it: pointing at their tips (drawing
// coordinates of patposta.txt, drawn at (150, 25) with the factors 2.0 and 1.75) names the basket.
TEST_F(OrganPlates, TheHairsAroundThePollenBasketPointAtTheBasket) {
  LoadOrgans("patposta");
  const std::string basket = cp437::FromUtf8("Corbeille à pollen");
  for (const auto& [x, y] : {std::pair{174, 95}, std::pair{176, 100}, std::pair{177, 104}, std::pair{179, 108},
                             std::pair{180, 113}, std::pair{220, 92}, std::pair{224, 96}, std::pair{227, 100},
                             std::pair{231, 104}, std::pair{234, 108}})
    EXPECT_EQ(OrganAt(150 + 2 * x, 25 + static_cast<int>(1.75 * y + 0.5)), basket) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Drawings, OrganPlates, ::testing::ValuesIn(Plates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The title screen.
#include "title_screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display_setup.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "vector_drawing.h"

namespace {

std::vector<uint8_t> TitleImage;

// The credit lines: three at the top right, one along the bottom.
constexpr const char* Credits[3] = {"Logiciel:", "projet", "APIVOL"};
constexpr const char* BottomLine = "APIVOL - logiciel libre d'enseignement";

void TakeTitleImage() {
  const int x1 = static_cast<int>(Trunc(20 * XScale)), y1 = static_cast<int>(Trunc(224 * YScale));
  const int x2 = static_cast<int>(Trunc(130 * XScale)), y2 = static_cast<int>(Trunc(320 * YScale));
  // Room for the frame as taken, should the rounded place it was reserved for be the smaller one.
  const uint16_t size = std::max(ImageSize(ScaleX(50), ScaleY(104), ScaleX(161), ScaleY(201)),
                                 ImageSize(x1, y1, x2, y2));
  TitleImage.assign(size, 0);
  GetImage(x1, y1, x2, y2, TitleImage.data());
}

}  // namespace

void DrawTitleScreen() {
  ClearDevice();
  SetTextStyle(DefaultFont, HorizDir, GraphDriver == CGA ? 1 : 2);
  SetColor(ClrWhite);
  OutTextXY(10, ScaleY(50), "L'APIVOL");
  SetColor(ClrLightCyan);
  OutTextXY(20, ScaleY(100), "OUVRIERE");
  SetColor(ClrLightGreen);
  OutTextXY(30, ScaleY(150), "BUTINEUSE");
  Rectangle(0, 0, GetMaxX(), GetMaxY());

  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ClrWhite);
  OutTextXY(GetMaxX() - 75, 10, Credits[0]);
  OutTextXY(GetMaxX() - 75, 20, Credits[1]);
  OutTextXY(GetMaxX() - 80, 30, Credits[2]);
  SetColor(ClrLightCyan);
  OutTextXY(10, GetMaxY() - 8, BottomLine);

  DrawVectorFile("butfla.dat", 70, 0, 2.0, 1.75, 1);
  TakeTitleImage();
}

void ShowTitleImage() {
  if (!TitleImage.empty()) PutImage(50, 104, TitleImage.data(), NormalPut);
}

void ReleaseTitleImage() { std::vector<uint8_t>().swap(TitleImage); }

// The organs of the drawing shown: their names and outlines, read from the drawing's organ file and
// placed on the screen, and the search of the organ under a point.
#pragma once
#include <string_view>

#include "organ_outline.h"
#include "pstring.h"

struct OrganEntry {
  PString<30> name;
  OrganShape shape;  // in screen pixels
};

extern int OrganCount;
extern OrganEntry Organs[MaxOrgans];  // 0-based, file order

// Reads DataPath + drawing + ".cor" (a missing file is a fatal input/output error) and places each
// outline and reference point on the screen with ScaleX and ScaleY. Records beyond the 25th, a
// short last record and outline points beyond the record's room are left out.
void LoadOrgans(std::string_view drawing);

// The name of the first organ, in file order, that holds the screen point x, y; "en dehors" when
// none does.
std::string_view OrganAt(int x, int y);

// The text of a panel or menu: 18 lines of up to 30 characters, line 0 the title.
#pragma once
#include <initializer_list>
#include <string_view>

#include "pstring.h"

constexpr int PanelLines = 18;

struct PanelText {
  PString<30> line[PanelLines];
};
static_assert(sizeof(PanelText) == 558, "18 length-prefixed strings of 31 bytes");

// A panel text from its lines (code page 437), the remaining lines empty.
inline PanelText MakePanelText(std::initializer_list<std::string_view> lines) {
  PanelText t;
  int i = 0;
  for (std::string_view s : lines) {
    if (i == PanelLines) break;
    t.line[i++] = s;
  }
  return t;
}

// Shows a tree written inside the test.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "platform/ui/Layout.h"
#include "support/UiDriver.h"

namespace Poker::UI {

// GoogleTest finds this by the argument's namespace, so it must stay beside Rect. IsAt prints its
// expected rectangle through it as well.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '{' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << '}';
}

// Compares the distance between the positions and between the sizes, so rounding below 0.01 does
// not fail a test.
MATCHER_P(IsAt, expected, "is at " + ::testing::PrintToString(expected)) {
  return (arg.position() - expected.position()).Length() < 0.01F && (arg.size() - expected.size()).Length() < 0.01F;
}

class UiFixture : public Testing::UiTest {
 public:
  // `xml` is the root element; `css` is attached to it.
  Element& Show(const std::string& xml, const std::string& css = {}) {
    auto element = InstantiateText("<Layout>" + xml + "</Layout>");
    element->AddStyleSheetText(css);
    return ui.Show(std::move(element));
  }

  // Paints the panel into a fresh list and copies out the shapes of type S in paint order.
  // Commands that hold another shape are skipped, so an index counts only shapes of S.
  template <class S>
  std::vector<S> Drawn() {
    DrawList list;
    ui.panel().Paint(list);
    std::vector<S> shapes;
    for (const DrawCommand& command : list.commands()) {
      if (const auto* shape = std::get_if<S>(&command.shape)) shapes.push_back(*shape);
    }
    return shapes;
  }
};

}  // namespace Poker::UI

#include "platform/runtime/Assets.h"
#include "platform/ui/Layout.h"
#include "support/AppTest.h"

namespace Poker {
namespace {

using LayoutsTest = Testing::AppTest;

// Here, because only the whole game has every custom element registered.
TEST_F(LayoutsTest, EveryShippedLayoutLoads) {
  Launch();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Root() / "layouts")) {
    if (entry.path().extension() != ".xml") continue;
    const std::string name = entry.path().lexically_relative(Assets::Root()).replace_extension();
    EXPECT_NO_THROW(UI::Instantiate(name)) << name;
  }
}

}  // namespace
}  // namespace Poker

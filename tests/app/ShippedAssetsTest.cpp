// Loads everything under assets/, so that a broken file fails here and not on the one screen that uses it.
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/device/AssetResources.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Layout.h"
#include "support/AppTest.h"

namespace Poker::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The resource paths of the files in and below `folder`.
std::vector<std::string> Shipped(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Root() / folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(Assets::Root()).replace_extension());
  }
  EXPECT_FALSE(names.empty());
  return names;
}

using ShippedAssetsTest = AppTest;

TEST_F(ShippedAssetsTest, EveryLayoutCanBeBuiltAndStyled) {
  // The screens bind to the services as they are built.
  Launch();
  UI::Element& holder = app.panel.root().Emplace();
  for (const std::string& name : Shipped("layouts")) {
    EXPECT_NO_THROW({
      holder.Add(UI::Instantiate(name));
      app.panel.UpdateLayout();
    }) << name;
    holder.Clear();
  }
}

TEST_F(ShippedAssetsTest, EveryStyleSheetParses) {
  for (const std::string& name : Shipped("StyleSheets")) EXPECT_NO_THROW(UI::Element().AddStyleSheet(name)) << name;
}

TEST_F(ShippedAssetsTest, EveryImageDrawsSomethingAndUsesNothingThatTheRasteriserIgnores) {
  for (const std::string& name : Shipped("Images")) {
    SCOPED_TRACE(name);
    const auto image = app.resources.FindImage(name);
    ASSERT_TRUE(image);
    const Device::Bitmap bitmap = app.resources.image(image->id).Rasterize(64);
    // The frames at either end of an animation may be blank.
    if (!name.starts_with("Images/animations/")) {
      EXPECT_NE(std::ranges::max(bitmap.pixels), 0U);
    }
    const std::string svg = Files::Read(Assets::Root() / (name + ".svg")).value_or("");
    for (const char* ignored : {"<text", "<use", "<filter", "<mask", "<clipPath"})
      EXPECT_THAT(svg, Not(HasSubstr(ignored)));
  }
}

}  // namespace
}  // namespace Poker::Testing

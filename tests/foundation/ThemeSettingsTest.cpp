/*
 * Checks the shipped theme, the messages that a wrong value in it brings, the lookup of avatars,
 * the opening of the store page and the facade's handling of owners that come and go. The theme
 * cases start from the real theme.json, either flattened to look up its resources or with one
 * value replaced before it is parsed again. The last test puts a small singleton of its own into
 * the scene to stand for an owner.
 */
#include "foundation/ThemeSettings.h"

#include <gmock/gmock.h>

#include "foundation/Facade.h"
#include "foundation/JSONHelper.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Files.h"
#include "support/FoundationTest.h"

namespace Poker {
namespace {

using ThemeSettingsTest = Testing::FoundationTest;

// Reads and parses the file afresh at each call, so a caller may alter the result. A file that
// can't be read throws here and fails the test.
Json ShippedTheme() { return JSONHelper::Parse(Files::Read(Assets::Root() / "theme.json").value()); }

TEST_F(ThemeSettingsTest, EveryResourceOfTheShippedThemeExists) {
  // Flattening gives a single level whose keys are JSON pointers, so a failure tells the exact
  // place in the theme.
  const Json values = ShippedTheme().flatten();
  for (const auto& [key, value] : values.items()) {
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    // Only a text with a slash counts as a resource. Numbers and booleans become an empty text and
    // are skipped here as well.
    if (text.find('/') == std::string::npos || text.starts_with("https://")) continue;
    EXPECT_TRUE(Assets::Find(text, {".svg", ".xml", ".css", ".wav"})) << key << " names " << text;
  }
}

TEST_F(ThemeSettingsTest, ABadOrMissingValueIsNamed) {
  // Each case holds the JSON pointer of the value to replace, the replacement, and a part of the
  // expected message. The pointer /iapProducts/2/productType is reported as
  // iapProducts[2].productType.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"/themeIndex", "0", R"("themeIndex" must be a whole number)"},
      {"/adsConfig", Json::object(), R"("adsConfig.useAds" is missing)"},
      {"/adsConfig/rewardAdCoins", -1, R"("adsConfig.rewardAdCoins" must not be negative)"},
      {"/iapProducts/2/productType", "Free", R"("iapProducts[2].productType" must be)"},
      {"/assetsCollection/cardRedColor", "#d3303x", R"("assetsCollection.cardRedColor" must be a colour)"},
      {"/assetsCollection/playerProfiles", Json::array(), "playerProfiles\" must list at least one image"},
      {"/assetsCollection/aiPlayerProfiles/1/avatarID", 99, "aiPlayerProfiles[1].avatarID\" names no avatar"},
      {"/assetsCollection/winAnimation/frameRate", 0, "winAnimation.frameRate\" must be above zero"},
  };
  for (const auto& [key, value, complaint] : cases) {
    // A fresh copy for each case leaves one wrong value in it, so the complaint can't come from an
    // earlier case.
    Json theme = ShippedTheme();
    theme[Json::json_pointer(key)] = value;
    EXPECT_THAT([&] { ThemeSettings::Parse(theme.dump()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
  // Text that is not JSON must surface as the same exception type as a bad value.
  EXPECT_THROW(ThemeSettings::Parse("{"), std::runtime_error);
}

TEST_F(ThemeSettingsTest, AnyAvatarIndexHasAPicture) {
  const AssetsCollection& assets = *Facade::assetCollection();
  EXPECT_EQ(assets.Avatar(3), "Images/avatars/avatar-3");
  // An index outside the list, below or above, falls back to the first avatar.
  EXPECT_EQ(assets.Avatar(-1), assets.Avatar(0));
  EXPECT_EQ(assets.Avatar(1000), assets.Avatar(0));
}

TEST_F(ThemeSettingsTest, OnlyAStoreThatKnowsTheGameIsOpened) {
  PlatformDataIOS ios;
  // Without a store ID this visit opens nothing; the matcher below accepts exactly one address.
  ios.VisitStore();
  ios.iosStoreID = "42";
  ios.VisitStore();
  EXPECT_THAT(system.openedUrls, testing::ElementsAre("https://apps.apple.com/app/id42"));
}

// The facade's templates take the owner's type and go through its singleton. The session is a
// pointer and may be null while the owner lives, whereas the match maker is a reference and so is
// missing only without an owner.
struct Network final : Singleton<Network> {
  int* gameSession() const { return session; }
  int& matchMaker() { return maker; }

  int* session = nullptr;
  int maker = 0;
};

TEST_F(ThemeSettingsTest, FacadeFollowsItsOwnersLives) {
  EXPECT_EQ(Facade::matchMaker<Network>(), nullptr);
  Network& network = scene().Add<Network>();
  EXPECT_EQ(Facade::matchMaker<Network>(), &network.maker);
  EXPECT_EQ(Facade::gameSession<Network>(), nullptr);
  int session = 0;
  network.session = &session;
  EXPECT_EQ(Facade::gameSession<Network>(), &session);

  // Clearing the scene ends the owners, after which the facade must answer null and not hand out
  // their old addresses.
  scene().Clear();
  EXPECT_EQ(Facade::gameSession<Network>(), nullptr);
  EXPECT_EQ(Facade::assetCollection(), nullptr);
}

}  // namespace
}  // namespace Poker

/*
 * Checks what a sign-in makes of the remote configuration: the defaults behind unusable values,
 * the version gate, and the notice of a suspended game. A test patches the configuration on the
 * service, restarts the game and logs in, then reads the manager's getters, the recorded dialogs
 * and the opened store pages.
 */
#include "ServicesTest.h"
#include "foundation/JSONHelper.h"

namespace Poker::Testing {
namespace {

using testing::ElementsAre;

class RemoteConfigTest : public ServicesTest {
 protected:
  RemoteConfigTest() { Settings::Get().storeUrl = "https://store.test"; }

  // The restart is needed because a login in a session that is already signed in does not fetch
  // the configuration again.
  void LoginWith(const std::string& patch) {
    services.PatchRemoteConfig(patch);
    Restart();
    Login();
  }

  void LoginWithNotice(const std::string& android) {
    LoginWith(R"({"updateconfigArray": [{"android": )" + android + "}]}");
  }
};

TEST_F(RemoteConfigTest, MissingAndMisshapenValuesFallBackToTheDefaults) {
  // Null and the text "cheap" are no numbers, so 3600 and 200 stand in for them, while "v7" is
  // well formed and comes through as sent.
  LoginWith(R"({"cooldowntime": null, "paidturncost": "cheap", "roomtype": null, "adsConfig": [],
                "edgegapversion": "v7", "shareurlArray": [{"message": "Get it"}], "updateconfigArray": {}})");
  EXPECT_EQ(ugs().GetConfigNumber("cooldowntime"), 3600);
  EXPECT_EQ(ugs().GetConfigNumber("paidturncost"), 200);
  EXPECT_EQ(ugs().GetConfigText("roomtype"), R"({"roomtypes":[{"max":500,"sb":5},{"max":1000,"sb":25},)"
                                             R"({"max":2000,"sb":50},{"max":5000,"sb":100}]})");
  EXPECT_TRUE(ugs().GetConfigData("adsConfig").is_null());
  EXPECT_EQ(ugs().GetConfigText("edgegapversion"), "v7");
  EXPECT_EQ(PlayerPreference::shareUrlAvailablePlatformsMessage(), "Get it");
  // Both indexes lie just outside the one-element array and must give null.
  for (const int index : {-1, 1}) EXPECT_TRUE(ugs().GetConfigDataFromArray("shareurlArray", index).is_null());

  // An element that is not an object leaves the message from the earlier login in place, even
  // across the restart.
  LoginWith(R"({"shareurlArray": [7], "updateconfigArray": ["android"]})");
  EXPECT_EQ(PlayerPreference::shareUrlAvailablePlatformsMessage(), "Get it");
}

TEST_F(RemoteConfigTest, AFailedFetchIsReportedAndLeavesTheGateOpen) {
  // Version 0 is below any positive requirement, so a gate would show if the failed fetch could
  // raise one.
  theme.multiplayerGameVersion = 0;
  services.RemoveRemoteConfig();
  Login();
  EXPECT_THAT(fetches, ElementsAre(false));
  EXPECT_FALSE(ugs().fetchedGameConfig());
  EXPECT_FALSE(dialogs.isShowingDialog() || dialogs.isShowingLoadingScreen() || dialogs.isShowingToastMessage());
  EXPECT_TRUE(CloudText("stats"));
}

TEST_F(RemoteConfigTest, OnlyAGreaterWholeVersionClosesTheGate) {
  theme.multiplayerGameVersion = 2;
  // Against version 2, an equal number, the fractions 2.5 and 3.0 and an array leave the gate
  // open. Just the integer 3 below closes it.
  for (const std::string version : {"2", "2.5", "3.0", "[3]"}) {
    LoginWith(R"({"gameversion": )" + version + "}");
    EXPECT_FALSE(dialogs.isShowingDialog()) << version;
  }
  LoginWith(R"({"gameversion": 3})");
  EXPECT_EQ(dialogs.lastMessage(), "Update the game to the latest version to continue playing.");
  // Yes opens the store page but must not let the player past the gate.
  dialogs.PressYes();
  EXPECT_TRUE(dialogs.isShowingDialog());
  EXPECT_THAT(system.openedUrls,
              ElementsAre("https://store.test/store/apps/details?id=" + theme.platformDataAndroid.bundleID));
}

TEST_F(RemoteConfigTest, NoLaterDialogTakesThePlaceOfTheGate) {
  theme.multiplayerGameVersion = 2;
  // Both the gate and the suspension notice apply here. The gate wins, and neither a new dialog
  // nor a forced hide may remove it.
  LoginWith(R"({"gameversion": 3, "updateconfigArray": [{"android": {"suspended": true, "targetapp": "new.app"}}]})");
  DialogBox::ShowDialogBox("Alert", "Something went wrong.", "OK");
  DialogBox::ForceHideDialogBox();
  dialogs.PressYes();
  ASSERT_EQ(dialogs.dialogs.size(), 1U);
  EXPECT_EQ(dialogs.lastMessage(), "Update the game to the latest version to continue playing.");
  EXPECT_TRUE(dialogs.isShowingDialog());
}

TEST_F(RemoteConfigTest, ASuspendedGameSendsThePlayerToAnotherListing) {
  // The text "yes" does not count as true for `suspended`.
  for (const char* quiet : {R"({"suspended": true, "targetapp": ""})", R"({"suspended": "yes", "targetapp": "a"})"}) {
    LoginWithNotice(quiet);
    EXPECT_FALSE(dialogs.isShowingDialog()) << quiet;
  }

  LoginWithNotice(R"({"suspended": true, "targetapp": "new.app"})");
  EXPECT_EQ(dialogs.dialogs.back().noButtonText, "Later");
  dialogs.PressNo();
  EXPECT_FALSE(dialogs.isShowingDialog());

  // With `forceupdate` the dialog outlasts Yes. The target is percent-encoded whole, so its "&x="
  // stays part of the id and adds no parameter to the link.
  LoginWithNotice(R"({"suspended": true, "forceupdate": true, "targetapp": "new.app&x=/ y"})");
  dialogs.PressYes();
  EXPECT_TRUE(dialogs.isShowingDialog());
  EXPECT_THAT(system.openedUrls, ElementsAre("https://store.test/store/apps/details?id=new.app%26x%3D%2F%20y"));
}

}  // namespace
}  // namespace Poker::Testing

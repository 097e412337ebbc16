/*
 * Edits the player's name and avatar, reads the statistics, and signs out or deletes the account,
 * all through the profile screen. Each change is checked twice where it matters: at once on the
 * screen, and after a restart that first overwrites the device's copy, so that only what reached
 * the backend can come back. The shared fixture starts every test with the profile open; the tests
 * that need a state set beforehand go back or start from the menu.
 */
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/net/Dns.h"
#include "services/UGSManager.h"
#include "support/MenuTest.h"

namespace Poker::Testing {
namespace {

class Profile : public MenuTest {
 public:
  ~Profile() override { Net::reachabilityOverride.reset(); }

  void SetUp() override {
    Launch();
    TapAndWait("ChangePhotoButton");
  }

  UI::TextField& field() { return ui.Get<UI::TextField>("EditNameTextField"); }

  // Empties the field without raising a change event, so the screen's handlers see only the typed
  // characters.
  void TypeName(std::string_view name) {
    TapAndWait("editPlayerName");
    field().SetValueWithoutNotify("");
    ui.Type("EditNameTextField", name);
  }

  // The backend's name and avatar replace the device's at the next sign-in.
  void RelaunchWithTheBackendsProfile() {
    // A placeholder name and the first avatar replace the stored ones, so a value that was never
    // uploaded can't pass as restored.
    PlayerPreference::setPlayerName("Stale");
    PlayerPreference::setAvatarIndex(0);
    Relaunch();
  }
};

using FirstProfileVisit = MenuTest;

// Coins won or bought away from a table raise the device's record at once, and the cloud's only with the next upload.
TEST_F(FirstProfileVisit, ShowsTheHighestWalletThatTheDeviceHasSeen) {
  Launch();
  PlayerPreference::setCoins(26615);
  // The lower amount comes last, so the record must come from the peak of 26615 and not from the
  // current wallet.
  PlayerPreference::setCoins(900);
  TapAndWait("ChangePhotoButton");
  EXPECT_TRUE(app.Shows("Highest Funds In Wallet 26,615")) << app.ScreenText();
}

TEST_F(Profile, TheBackKeySavesThePendingNameCleanedUp) {
  // Without the spaces and the hyphen this is AnnLeeSmith, which is then cut to eight characters:
  // AnnLeeSm.
  TypeName(" Ann Lee-Smith");
  TestClient::PressBack();
  Advance(kSettleTime);
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
  EXPECT_EQ(ui.TextOf("PlayerName"), "AnnLeeSm");

  RelaunchWithTheBackendsProfile();
  EXPECT_EQ(ui.TextOf("PlayerName"), "AnnLeeSm");
}

TEST_F(Profile, AShortNameIsRefusedAndNothingIsSavedWithoutAConnection) {
  const std::string stored = PlayerPreference::playerName();
  // Refused, while the plain Zoe typed further down gets as far as the connection check.
  TypeName("Zoë");
  TapAndWait("editPlayerName");
  EXPECT_TRUE(app.Shows("Enter a valid name."));
  EXPECT_EQ(field().value(), stored);

  Advance(3s);
  // Opens and closes the editor without typing. Had the refused name been kept, it would be
  // refused again here.
  TapAndWait("editPlayerName");
  TapAndWait("editPlayerName");
  EXPECT_FALSE(app.Shows("Enter a valid name.")) << "the refused name is forgotten";

  TypeName("Zoe");
  Net::reachabilityOverride = false;
  ui.Press(UI::Key::Enter);
  Advance(kSettleTime);
  EXPECT_TRUE(app.Shows("Please check your internet connection."));
  // The typed name stays in the field for another try, while the stored one is unchanged.
  EXPECT_EQ(field().value(), "Zoe");
  EXPECT_EQ(PlayerPreference::playerName(), stored);
}

TEST_F(Profile, AnAvatarIsStoredAtOnceWhileATypedNameStaysPending) {
  const std::string stored = PlayerPreference::playerName();
  TypeName("Pending");
  // The menu has a button of the same name, so the path is needed to reach the one on this screen.
  TapAndWait("ProfileScreen/ChangePhotoButton");
  EXPECT_FALSE(ui.IsShown("EditPlayerName"));
  EXPECT_FALSE(ui.IsShown("StatsWindow"));

  ui.Tap("photo_3");
  TapAndWait("photo_11");
  // The selection must have moved from the first photo to the second, not been added to it.
  EXPECT_EQ(ui.root().FindByClass("profile_edit_preview_selected"), &ui.Get("photo_11"));

  RelaunchWithTheBackendsProfile();
  EXPECT_EQ(ui.Get("MainMenuScreen/ProfilePhoto").style().backgroundImage(), "Images/avatars/avatar-11");
  // The typed name was never confirmed, so the earlier one returns even though the avatar was
  // saved.
  EXPECT_EQ(ui.TextOf("PlayerName"), stored);
}

TEST_F(Profile, TheStatisticsAppearRowByRow) {
  // Leaves and reopens the profile, because the rows are built up from its opening and the
  // statistics have to be in place before that.
  TapAndWait("ProfileScreen/BackButton");
  PlayerPreference::setPlayerStats(PlayerStatsData{.texasHoldEmGamePlayed = 300, .omahaGamesPlayed = 45}.ToJson());
  ui.Tap("ChangePhotoButton");
  Advance(150ms);
  EXPECT_TRUE(ui.IsShown("GameStatsItem_1"));
  EXPECT_FALSE(ui.IsShown("GameStatsItem_2"));

  Advance(1s);
  // Games of both kinds are added up: 300 and 45 make 345.
  EXPECT_TRUE(app.Shows("Games Played 345 Total Pots Won 0")) << app.ScreenText();
  EXPECT_TRUE(app.Shows("Omaha Games Played 45"));
}

TEST_F(Profile, SigningOutLeadsToTheSignUpScreenWhoseButtonSignsInAgain) {
  UI::Element& logout = ui.Get("LogoutButton");
  EXPECT_FALSE(logout.shown());
  // The button isn't shown, so the click is sent to the element itself instead of being tapped.
  logout.Send(UI::ClickEvent{});
  Advance(kSettleTime);
  Answer("Logout");
  EXPECT_FALSE(Facade::ugs()->IsSignedIn());

  TapAndWait("LoginButton");
  Advance(kSettleTime);
  EXPECT_TRUE(Facade::ugs()->IsSignedIn());
  EXPECT_TRUE(ui.CanTap("PlayOfflineModeButton"));
}

TEST_F(Profile, TheAccountIsDeletedOnlyOnceConfirmed) {
  // Cancel has to come first, since confirming ends the session that the other case needs.
  for (const auto& [answer, signedIn] : {std::pair{"Cancel", true}, {"Delete", false}}) {
    ui.Get("DeleteAccountButton").Send(UI::ClickEvent{});
    Advance(kSettleTime);
    Answer(answer);
    EXPECT_EQ(Facade::ugs()->IsSignedIn(), signedIn) << answer;
  }
  EXPECT_TRUE(ui.CanTap("LoginButton"));
}

}  // namespace
}  // namespace Poker::Testing

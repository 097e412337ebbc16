/*
 * Drives the main menu through its element names and checks the outcome on three sides: what is
 * shown, how far the lobby scrolls, and what is stored or handed to the system. Most tests launch
 * the app, tap a tile, let time advance and then look; the waits matter because panels and
 * messages change over time. The panels share one scroll view, so opening one moves the others,
 * and a scroll range of zero serves as proof that nothing is left open. Network reachability is
 * overridden globally and must be put back after each test.
 */
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "online/NetworkController.h"
#include "online/PrivateLobbyController.h"
#include "platform/net/Dns.h"
#include "platform/ui/ScrollView.h"
#include "screens/shell/PokerUIElementsController.h"
#include "support/MenuTest.h"
#include "support/RecordingAudioOutput.h"

namespace Poker::Testing {
namespace {

// The element tapped, then the element that must appear. The tests that walk this table do so
// within one launch, so each pair starts from the menu as the previous pair left it.
constexpr std::pair<const char*, const char*> kTilesAndPanels[] = {
    {"SettingsButton", "SettingsPanel"},
    {"CoinsButton", "StorePanel"},
    {"TexasHoldemOnlineRandom", "TableSelection"},
    {"PlayWithFriends/item", "PrivateGamePanelUXML"},
    {"PlayOfflineModeButton", "PlayOfflineSelectModePanelUXML"},
    {"SpinAndWinButton", "SpinAndWinPanel"},
    {"OpenSlots", "SlotMachine"},
};

constexpr UI::Vec2 kTallCanvas{720, 1560};

class MenuPanels : public MenuTest {
 public:
  // The override lives outside the fixture, so without this reset a test that went offline would
  // leave the next one offline too.
  ~MenuPanels() override { Net::reachabilityOverride.reset(); }

  UI::ScrollView& lobby() { return ui.Get<UI::ScrollView>("MainMenuScrollView"); }

  // Compares top and bottom edges only, in world coordinates, so sideways overflow goes unnoticed.
  // With a view from 100 to 900, a box from 300 to 900 passes and one from 300 to 901 fails. A
  // hidden panel fails whatever its box.
  bool IsWhollyInView(std::string_view path) {
    const UI::Rect view = lobby().worldBounds();
    const UI::Rect box = ui.Get(path).worldBounds();
    return ui.IsShown(path) && box.y >= view.y && box.y + box.height <= view.y + view.height;
  }

  RecordingAudioOutput audio;
};

TEST_F(MenuPanels, EachOpensWhollyIntoViewAndClosesAgainOnShortAndTallScreens) {
  Launch();
  for (const UI::Vec2 canvas : {UI::kReferenceSize, kTallCanvas}) {
    ui.panel().setSize(canvas);
    // Lets the new size reach the layout before anything is measured or tapped.
    Advance(100ms);
    for (const auto& [tile, panel] : kTilesAndPanels) {
      SCOPED_TRACE(testing::Message() << panel << " at height " << canvas.y);
      EXPECT_EQ(lobby().maxScrollOffset(), 0) << "the closed menu fits on one screen";
      TapAndWait(tile);
      EXPECT_TRUE(IsWhollyInView(panel));
      // The same tile closes what it opened, and the scroll offset has to return to zero with it,
      // or the next tile would start from a shifted menu.
      TapAndWait(tile);
      EXPECT_FALSE(ui.IsShown(panel));
      EXPECT_EQ(lobby().scrollOffset(), 0);
    }
  }
}

TEST_F(MenuPanels, APanelOpensWhollyIntoViewBesideAnother) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"PlayWithFriends/item", "PlayOfflineModeButton", "PlayOfflineSelectModePanelUXML"},
      {"PlayOfflineModeButton", "PlayWithFriends/item", "PrivateGamePanelUXML"},
      {"OpenSlots", "SpinAndWinButton", "SpinAndWinPanel"},
      {"SpinAndWinButton", "OpenSlots", "SlotMachine"},
  };
  for (const auto& [firstTile, tile, panel] : cases) {
    // A fresh start for each case, since the panel opened first is left open. It also serves as
    // the first launch.
    Relaunch();
    TapAndWait(firstTile);
    // The first panel takes up room in the scroll view, so the second tile may have moved out of
    // reach of a tap.
    ui.ScrollIntoView(tile);
    TapAndWait(tile);
    EXPECT_TRUE(IsWhollyInView(panel)) << panel;
  }
}

TEST_F(MenuPanels, APanelThatALayoutPassHidesOpensAtTheNextTap) {
  Launch();
  for (const auto& [tile, panel] : kTilesAndPanels) {
    if (tile == std::string_view("PlayOfflineModeButton")) continue;  // It stays open until a table is left.
    SCOPED_TRACE(panel);
    TapAndWait(tile);
    // One unit of extra height is enough to make the size differ and bring on a layout pass. The
    // next tap must then open the panel, not be spent on closing one that is already hidden.
    ui.panel().setSize(ui.panel().size() + UI::Vec2{0, 1});
    Advance(100ms);
    EXPECT_FALSE(ui.IsShown(panel));
    TapAndWait(tile);
    EXPECT_TRUE(ui.IsShown(panel));
    // Closes the panel again, so that the next tile is tried on a closed menu.
    TapAndWait(tile);
  }
}

TEST_F(MenuPanels, ADragOnTheStakesListScrollsTheMenuAndJoinsNothing) {
  Launch();
  TapAndWait("TexasHoldemOnlineRandom");
  const UI::Vec2 row = ui.Get("TableSelectionItem").worldBounds().center();
  // The drag starts and is measured from a row's centre, so its press lands on something that
  // would join a table if it counted as a tap. The 200 units of travel need only yield more than
  // 100 of scrolling.
  ui.Drag(row, row - UI::Vec2{0, 200});
  EXPECT_GT(lobby().scrollOffset(), 100);
  EXPECT_FALSE(GameUtils::isOnlineGame());
}

TEST_F(MenuPanels, TheStoreAndTheSettingsAreNeverOpenTogether) {
  Launch();
  TapAndWait("SettingsButton");
  TapAndWait("CoinsButton");
  EXPECT_TRUE(ui.IsShown("StorePanel"));
  EXPECT_FALSE(ui.IsShown("SettingsPanel"));

  // Every run of four impatient taps, each in the middle of the last one's animation.
  for (unsigned run = 0; run < 16; ++run) {
    for (unsigned tap = 0; tap < 4; ++tap) {
      // Each bit of the run number picks one tap, lowest bit first. Run 5 is 0101 in binary,
      // giving settings, coins, settings, coins; runs 0 to 15 cover every sequence of four.
      ui.Tap((run >> tap & 1U) != 0 ? "SettingsButton" : "CoinsButton");
      Advance(50ms);
    }
    Advance(kSettleTime);
    // Both panels may be closed here, as a run can end on a closing tap; only the pair being open
    // together is wrong. The state carries over into the next run.
    EXPECT_FALSE(ui.IsShown("StorePanel") && ui.IsShown("SettingsPanel")) << run;
  }
}

TEST_F(MenuPanels, TheOfflinePanelIsClosedAfterATableAndRemembersItsMode) {
  Launch();
  TapAndWait("PlayOfflineModeButton");
  ui.Tap("PlayOfflineSelectModePanelUXML/OmahaMode");
  TapAndWait("PlayOfflineButton");
  ASSERT_TRUE(GameUtils::IsOmaha());

  Facade::pokerUIElementsController()->OnLeaveGame(true);
  Advance(2s);
  Answer("Close");  // The interstitial advert.
  EXPECT_FALSE(ui.IsShown("PlayOfflineButton"));

  TapAndWait("PlayOfflineModeButton");
  // No mode is tapped this time, so Omaha has to come from the choice made before the first table.
  TapAndWait("PlayOfflineButton");
  EXPECT_TRUE(GameUtils::IsOmaha());
}

TEST_F(MenuPanels, WithoutANetworkOnlyOfflinePlayOpens) {
  Launch();
  // Set after the launch, so the app has started normally and only the taps meet the missing
  // network.
  Net::reachabilityOverride = false;
  for (const char* tile :
       {"TexasHoldemOnlineRandom", "OmahaOnlineRandom", "SitNGoOnlineRandom", "AllInOrHoldModeButton",
        "PlayWithFriends/item", "OpenSlots", "WatchVideoButton", "ShareButton", "ChangePhotoButton"}) {
    ui.Tap(tile);
    Advance(500ms);
    EXPECT_TRUE(app.Shows("Please check your internet connection.")) << tile;
    EXPECT_EQ(lobby().maxScrollOffset(), 0) << tile;
    // Every tile expects the same message, so this pause keeps the previous tile's message from
    // passing for the next one's.
    Advance(3s);
  }
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);

  TapAndWait("PlayOfflineModeButton");
  EXPECT_TRUE(ui.CanTap("PlayOfflineButton"));
}

TEST_F(MenuPanels, NothingOpensWithoutTheRemoteConfiguration) {
  // Has to come before the start, which is why the app is started directly here and the test waits
  // for the alert's button.
  services.RemoveRemoteConfig();
  app.Start();
  ASSERT_TRUE(AdvanceUntil([this] { return app.FindButton("OK") != nullptr; })) << app.ScreenText();
  for (const char* tile : {"TexasHoldemOnlineRandom", "OmahaOnlineRandom", "SitNGoOnlineRandom",
                           "AllInOrHoldModeButton", "PlayWithFriends/item", "PlayOfflineModeButton",
                           "PlayOfflineButton", "SpinAndWinButton", "OpenSlots", "PlayerProfile/ChangePhotoButton"}) {
    Advance(3s);
    ui.Get(tile).Send(UI::ClickEvent{});  // The alert is in the way of a tap.
    Advance(500ms);
    EXPECT_TRUE(app.Shows("Please wait for the game to load")) << tile;
    EXPECT_EQ(lobby().maxScrollOffset(), 0) << tile;
  }
}

TEST_F(MenuPanels, RatingOpensTheStorePageAndIsRemembered) {
  Launch();
  TapAndWait("SettingsButton");
  ui.Tap("RateUs");
  EXPECT_EQ(system.openedUrls.size(), 1U);
  EXPECT_TRUE(PlayerPreference::didRate());
}

TEST_F(MenuPanels, APendingLobbyResetHoldsBackEveryOnlineTableButSitAndGo) {
  Launch();
  // Sets the flag directly instead of provoking a failed disconnection.
  Facade::privateLobbyController()->failedToDisconnectSuccessfully = true;
  for (const char* tile : {"TexasHoldemOnlineRandom", "OmahaOnlineRandom", "PlayWithFriends/item"}) {
    TapAndWait(tile);
    EXPECT_TRUE(app.Shows("Please wait while we reset connections.")) << tile;
    Advance(2s);
  }
  TapAndWait("SitNGoOnlineRandom");
  EXPECT_TRUE(app.Shows("5000 Coins get deducted when the game starts."));
}

TEST_F(MenuPanels, TheSwitchesShowTheirStateAndSurviveARestart) {
  Launch();
  TapAndWait("SettingsButton");
  ui.Tap("SettingsPanel/Music");
  ui.Tap("SettingsPanel/Vibration");
  // Taken after two audible taps, so the later comparisons are relative to this count and not to
  // zero.
  const int clicks = audio.Count("FX/ButtonClick");
  ui.Tap("SettingsPanel/SFX");
  EXPECT_EQ(audio.Count("FX/ButtonClick"), clicks) << "switching the effects off is silent";

  Relaunch();
  TapAndWait("SettingsButton");
  EXPECT_TRUE(app.Shows("Music Off SFX Off Vibration Off")) << app.ScreenText();
  EXPECT_EQ(ui.Get("SettingsPanel/Music/Icon").style().backgroundImage(), "Images/icons/music-off");
  ui.Tap("SettingsPanel/SFX");
  // The recorder belongs to the fixture and keeps its count across the relaunch. Switching the
  // effects back on is heard, hence exactly one more click.
  EXPECT_EQ(audio.Count("FX/ButtonClick"), clicks + 1);
}

TEST_F(MenuPanels, SharingIsOfferedOnceASecondAndTheLinkOpensThePolicy) {
  struct RecordedShares : Sdk::ShareSheet {
    void Share(const Sdk::ShareContent& content) override { shared.push_back(content); }
    std::vector<Sdk::ShareContent> shared;
  };
  Launch();
  app.sdk().shareSheet = std::make_unique<RecordedShares>();
  // Refers into the object that the app now owns, so it is valid only while that share sheet stays
  // installed. The cast relies on the assignment just above.
  const auto& shared = static_cast<RecordedShares&>(*app.sdk().shareSheet).shared;

  ui.Tap("ShareButton");
  // Follows the first tap with no time between, so it must be ignored; its wait is what lets the
  // third tap count.
  TapAndWait("ShareButton");
  ASSERT_EQ(shared.size(), 1U);
  EXPECT_EQ(shared[0].subject, PlayerPreference::playerName() + " wants to play Poker with you");
  EXPECT_NE(shared[0].text.find(PlayerPreference::shareUrlAvailablePlatformsMessage()), std::string::npos);
  ui.Tap("ShareButton");
  EXPECT_EQ(shared.size(), 2U);

  ui.Tap("PrivacyPolicyLink");
  EXPECT_EQ(system.openedUrls, std::vector{Facade::themeSettings()->privacyPolicyURL});
}

}  // namespace
}  // namespace Poker::Testing

// What the menu asks of online play. Finding the table and playing at it are tested with the table servers.
#include <fmt/core.h>

#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/ui/Label.h"
#include "support/MenuTest.h"

namespace Poker::Testing {
namespace {

constexpr const char* kTooPoor = "You don't have enough Coins.";

class MenuTables : public MenuTest {
 public:
  // Unlike a tap, this stops short of the frame in which the search would go on.
  static void Press(UI::Element& element) { element.Send(UI::ClickEvent{}); }

  // Reads the request that the menu leaves in the shared game settings. No table has to be found
  // for this, so the check belongs right after the press.
  static void ExpectAskedFor(GameMode gameMode, RuleMode ruleMode, int smallBlind, int buyIn) {
    EXPECT_EQ(GameUtils::selectedGameMode, gameMode);
    EXPECT_EQ(GameUtils::tableRule.selectedRuleMode, ruleMode);
    EXPECT_EQ(GameUtils::tableRule.smallBlind, smallBlind);
    EXPECT_EQ(GameUtils::tableRule.buyIn, buyIn);
  }

  // In place of the whole remote value, which a patch would only merge into.
  void SetRoomType(const char* value) {
    // Null removes the key in a merge patch, so the value set next starts from nothing and keeps
    // no members of the old one.
    services.PatchRemoteConfig(R"({"roomtype": null})");
    // Doubled braces are literal ones to the formatter. The value "null" gives {"roomtype": null},
    // which leaves the key absent.
    services.PatchRemoteConfig(fmt::format(R"({{"roomtype": {}}})", value));
  }

  // The two levels spell their keys in different letter cases, and both must be read. The value is
  // set before the launch, so the menu starts with it.
  void LaunchWithTwoLevels() {
    SetRoomType(R"({"RoomTypes": [{"MAX": 400, "SB": 20}, {"max": 3000, "sb": 75}]})");
    Launch();
  }

  // Each row's blinds and buy-in, in order.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const UI::Element* row : ui.root().FindAll("TableSelectionItem")) {
      rows.push_back(row->Get<UI::Label>("BlindsLabel").text() + " " + row->Get<UI::Label>("BuyInLabel").text());
    }
    return rows;
  }

  void OpenPrivatePanel() {
    Launch();
    TapAndWait("PlayWithFriends/item");
  }
};

TEST_F(MenuTables, ARowJoinsAtItsStakesWithExactlyItsBuyIn) {
  LaunchWithTwoLevels();
  TapAndWait("TexasHoldemOnlineRandom");
  const auto rows = ui.root().FindAll("TableSelectionItem");
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(ui.TextOf("TableSelection/BlindsLabel"), "20/40");

  // One coin short of the second row's buy-in of 3000. The second attempt has exactly 3000 and
  // must pass, which pins the limit as inclusive.
  PlayerPreference::setCoins(2999);
  ui.Tap(*rows[1]);
  Advance(kSettleTime);
  EXPECT_TRUE(app.Shows(kTooPoor));
  Answer("OK");

  PlayerPreference::setCoins(3000);
  Press(*rows[1]);
  ExpectAskedFor(GameMode::OnlineRandom, RuleMode::TexasHoldEm, 75, 3000);
}

TEST_F(MenuTables, TheStakesListTakesTheRemoteValueInAnyLetterCaseOrFallsBackAsAWhole) {
  const std::vector<std::string> builtIn{"5/10 100", "25/50 500", "50/100 1000", "100/200 2000"};
  // An absent value and an unusable one lead to different lists: the null case expects buy-ins
  // from 500 to 5000, while a wrong shape, type or key expects the built-in list from 100 to 2000.
  // No case mixes remote and built-in rows.
  const struct {
    const char* value;
    std::vector<std::string> rows;
  } cases[] = {
      {R"({"ROOMTYPES": [{"MAX": 400, "SB": 20}]})", {"20/40 400"}},
      {"null", {"5/10 500", "25/50 1000", "50/100 2000", "100/200 5000"}},
      {R"([{"max": 400, "sb": 20}])", builtIn},
      {R"("many")", builtIn},
      {R"({"roomtypes": 3})", builtIn},
      {R"({"rooms": [{"max": 400, "sb": 20}]})", builtIn},
  };
  for (const auto& [value, rows] : cases) {
    SetRoomType(value);
    // The rows are checked after a new start for each value; the first pass has no earlier launch
    // to replace.
    Relaunch();
    EXPECT_EQ(Rows(), rows) << value;
  }
  // The last case has left the built-in list in force. Its first level is 5/10 for 100, and ten
  // times that is a small blind of 50 and a buy-in of 1000, which this wallet just covers.
  PlayerPreference::setCoins(1000);
  TapAndWait("SitNGoOnlineRandom");
  EXPECT_TRUE(app.Shows("1000 Coins get deducted when the game starts. ")) << app.ScreenText();
  Press(*app.FindButton("Play"));
  ExpectAskedFor(GameMode::OnlineRandom, RuleMode::SitAndGo, 50, 1000);
}

TEST_F(MenuTables, QuickPlayUsesTheFirstLevelAndSitAndGoTenTimesThatAfterAsking) {
  LaunchWithTwoLevels();
  Press(ui.Get("AllInOrHoldModeButton"));
  ExpectAskedFor(GameMode::OnlineRandom, RuleMode::FoldOrAllIn, 20, 400);

  Relaunch();
  TapAndWait("SitNGoOnlineRandom");
  EXPECT_TRUE(app.Shows("4000 Coins get deducted"));
  Answer("Cancel");
  // Cancelling must leave no online game selected; the same tile is then used again to show that
  // it still asks.
  EXPECT_FALSE(GameUtils::isOnlineGame());

  TapAndWait("SitNGoOnlineRandom");
  ASSERT_NE(app.FindButton("Play"), nullptr);
  Press(*app.FindButton("Play"));
  // Ten times the first level: 20 becomes 200 and 400 becomes 4000.
  ExpectAskedFor(GameMode::OnlineRandom, RuleMode::SitAndGo, 200, 4000);
}

TEST_F(MenuTables, APrivateRoomIsCreatedAtTheSnappedStakes) {
  OpenPrivatePanel();
  auto& slider = ui.Get<UI::Slider>("CreateGameStakeSliderInt");
  EXPECT_FALSE(ui.CanTap("CreateGameStakeSliderIntMinus"));
  // Values snap to the nearest multiple of five: 12 goes down to 10, 13 up to 15, and 498 up to
  // 500. The last one is the top of the range, so the plus button is expected to be off
  // afterwards.
  for (const auto& [value, label] :
       {std::pair{12, "Stake : 10/20"}, {13, "Stake : 15/30"}, {498, "Stake : 500/1000"}}) {
    slider.setValue(value);
    EXPECT_EQ(ui.TextOf("StakeLabel"), label);
  }
  EXPECT_FALSE(ui.CanTap("CreateGameStakeSliderIntPlus"));

  ui.Tap("CreateGame/SitAndGoMode");
  // The Sit and Go buy-in is 200 times the stake shown, so 500 gives 100000, more than this wallet
  // holds.
  EXPECT_EQ(ui.TextOf("StakeLabel"), "Buy-In Amount : 100000");
  TapAndWait("CreatePrivateGameButton");
  EXPECT_TRUE(app.Shows(kTooPoor));
  Answer("OK");

  ui.Slide(slider, 5);
  // One step up from 5 makes a stake of 10. Sit and Go multiplies it by ten for a small blind of
  // 100, and the buy-in is 10 times 200, or 2000.
  ui.Tap("CreateGameStakeSliderIntPlus");
  Press(ui.Get("CreatePrivateGameButton"));
  ExpectAskedFor(GameMode::OnlinePrivate, RuleMode::SitAndGo, 100, 2000);
}

TEST_F(MenuTables, ACodeOfTheWrongLengthIsRefusedAndAPastedOneIsCleanedUp) {
  OpenPrivatePanel();
  ui.Type("JoinPrivateGameTextField", " 12 34 ");
  TapAndWait("JoinPrivateGameButton");
  EXPECT_TRUE(app.Shows("Please enter a valid room code."));
  Answer("OK");
  // The prompt is back, so the refused text no longer fills the field and the next code is typed
  // into an empty one.
  EXPECT_TRUE(app.Shows("Enter The Room Code"));

  ui.Type("JoinPrivateGameTextField", "4#3$2%1");
  // The separators are dropped and the digits keep their order, so 4#3$2%1 is stored as 4321.
  Press(ui.Get("JoinPrivateGameButton"));
  EXPECT_EQ(GameUtils::roomCode, "4321");
}

TEST_F(MenuTables, TheFourthCharacterJoinsAndAnUnknownRoomLeavesThePanelReadyForAnother) {
  OpenPrivatePanel();
  // Typed one character at a time with no press of the join button; the code must be stored as
  // soon as the fourth arrives.
  for (const char* digit : {"9", "8", "7", "6"}) ui.Type("JoinPrivateGameTextField", digit);
  EXPECT_EQ(GameUtils::roomCode, "9876");

  ASSERT_TRUE(AdvanceUntil([this] { return app.Shows("Room not found."); })) << app.ScreenText();
  // Lets the alert settle before its button is answered.
  Advance(kSettleTime);
  Answer("OK");
  EXPECT_TRUE(ui.CanTap("JoinPrivateGameTextField"));
  EXPECT_TRUE(app.Shows("Enter The Room Code"));
}

}  // namespace
}  // namespace Poker::Testing

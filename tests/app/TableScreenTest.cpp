// What the table screen and the screens over it do with events that an offline game seldom or never raises. The table
// is seated, but no hand is dealt.
#include <gmock/gmock.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "platform/ui/ScrollView.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/PauseScreenUIElement.h"
#include "support/TableTest.h"

namespace Poker::Testing {
namespace {

// Calls the screen's event handlers directly with made-up values, then reads the result from the
// elements on screen.
class TableScreenTest : public TableTest {
 protected:
  void SitAtAStillTable(RuleMode mode = RuleMode::TexasHoldEm) {
    SitDown(mode);
    // The check is stopped only after sitting down, and from then on the tests feed the screen its
    // events by hand.
    GameManager::instance->StopTheCheck();
  }

  static PokerUIElementsController& shell() { return *Facade::pokerUIElementsController(); }

  // The first second lets the dialog open before its button is looked for, the last lets the
  // answer take effect.
  void Answer(std::string_view caption) {
    Advance(1s);
    app.TapButton(caption);
    Advance(1s);
  }
};

TEST_F(TableScreenTest, ARaiseSnapsToFivesWithinItsBounds) {
  SitAtAStillTable();
  // For a turn that allows a raise, the two hand amounts are the bounds of the slider, here 12 to
  // 42. Neither calling nor checking is allowed, so those buttons stay hidden.
  screen().OnSetTurn({.oldHandAmount = 12, .newHandAmount = 42, .canRaise = true, .isLocalPlayerTurn = true});
  for (const char* button : {"CallButton", "CheckButton", "RaiseAllInButton"}) EXPECT_FALSE(ui.IsShown(button));
  ui.Tap("RaiseButton");

  // Between the bounds the nearest multiple of five is shown: 13 becomes 15, 41 becomes 40 and 22
  // becomes 20. The bounds themselves are kept, since 12 would otherwise round to 10, below the
  // minimum, and 42 to 40, short of the maximum. At each bound the button that would step past it
  // is disabled.
  for (const auto& [slid, shown] : {std::pair{13, 15}, {12, 12}, {41, 40}, {42, 42}, {22, 20}}) {
    ui.Get<UI::Slider>("RaiseSlider").setValue(slid);
    EXPECT_EQ(ui.TextOf("RaiseSliderLabel"), std::to_string(shown));
    EXPECT_EQ(ui.Get("Decrement").enabled(), shown > 12);
    EXPECT_EQ(ui.Get("Increment").enabled(), shown < 42);
  }
}

TEST_F(TableScreenTest, BackingOutOfARaiseOffersTheTurnsButtonsAgain) {
  SitAtAStillTable();
  screen().OnSetTurn(
      {.oldHandAmount = 20, .newHandAmount = 500, .canRaise = true, .canCall = true, .isLocalPlayerTurn = true});
  ui.Tap("RaiseButton");
  ui.Tap("Increment");
  ui.Tap("CancelRaiseButton");
  // `canCheck` was not set for this turn, so cancelling must bring back fold and call but not
  // check.
  for (const char* button : {"FoldButton", "CallButton"}) EXPECT_TRUE(ui.CanTap(button));
  for (const char* button : {"CheckButton", "ConfirmRaiseButton"}) EXPECT_FALSE(ui.IsShown(button));

  // The step made before cancelling is forgotten, and a new raise starts from the lower bound
  // again.
  ui.Tap("RaiseButton");
  EXPECT_EQ(ui.TextOf("RaiseSliderLabel"), "20");
}

TEST_F(TableScreenTest, ClosedPotsAreListedAndEachBetIsCollectedOnce) {
  SitAtAStillTable();
  // The call takes the whole hand of 30, which makes it an "All In", and lifts the bet from 10 to
  // 40.
  screen().OnCall({.playerId = 1, .amount = 30, .oldHandAmount = 30, .oldBetAmount = 10, .newBetAmount = 40});
  screen().OnChecked(2);
  screen().OnFold(3);
  Advance(kSettleTime);
  EXPECT_EQ(ui.TextOf(At(1, "actionTextLabel")), "All In");
  EXPECT_EQ(ui.TextOf(At(1, "Text")), "40");

  // The closed pots make 100 + 50 + 20 = 170, and the 30 still in the open pot bring the total to
  // 200. The end of the round clears the label of a check, but a fold stays marked.
  screen().OnFinishedRound(0, 30, {{.amount = 100}, {.amount = 50}, {.amount = 20}}, true);
  EXPECT_EQ(ui.TextOf("SidePotText"), "Main Pot: 100  Pot 1: 50  Pot 2: 20  ");
  EXPECT_EQ(ui.TextOf("TotalPotText"), "Pot: 200");
  EXPECT_FALSE(ui.IsShown(At(2, "actionTextLabel")));
  EXPECT_TRUE(ui.IsShown(At(3, "actionTextLabel")));
  Advance(1s);
  EXPECT_NE(screen().FindByClass("flying-chips"), nullptr);
  Advance(1s);

  // The bet of player 1 was collected in the round before, so no chips may fly a second time. With
  // a single pot left there is nothing to list, and both the side pot and the total pot panels
  // disappear.
  screen().OnFinishedRound(30, 0, {{.amount = 200}}, true);
  Advance(1s);
  EXPECT_EQ(screen().FindByClass("flying-chips"), nullptr);
  EXPECT_EQ(ui.TextOf("CurrentPotPanelText"), "200");
  EXPECT_FALSE(ui.IsShown("SidePotPanel"));
  EXPECT_FALSE(ui.IsShown("TotalPotPanel"));
}

TEST_F(TableScreenTest, ASitAndGoWalkoverPaysOnlyTheLocalWinnerAndOnlyOnce) {
  // Seat 3 is another player and seat 0 the local one. Both get the same announcement, but only
  // the win of seat 0 may change the stored coins.
  for (const int winner : {3, 0}) {
    SitAtAStillTable(RuleMode::SitAndGo);
    // Read after sitting down, so that the buy-in is not part of the difference. The event is then
    // raised twice, and the second must not pay again.
    const int before = PlayerPreference::coins();
    screen().OnWonTable(winner, false, kSeats);
    screen().OnWonTable(winner, false, kSeats);
    EXPECT_EQ(PlayerPreference::coins() - before, winner == 0 ? kSeats * kBuyIn : 0);
    EXPECT_EQ(ui.TextOf("sitandgo_rewards"), screen().GetUIPlayerProfile(winner)->playerName() + " won: 3000");
    ui.Tap("SitAndGoRewardPanelContinueButton");
    CloseAdvert();
  }
}

TEST_F(TableScreenTest, TheLastPlayerMayStayUntilSomebodyJoinsOrQuit) {
  SitAtAStillTable();
  screen().OnWonTable(0, true, -1);
  Answer("Stay");
  EXPECT_EQ(GameUtils::activeViewName, Views::GameScene);

  screen().OnWonTable(0, true, -1);
  Advance(1s);
  // Assigning a dealer shows that there is somebody to play with, which makes the open question
  // pointless, so it has to close by itself.
  screen().OnAssignedDealer(1);
  Advance(1s);
  EXPECT_EQ(app.FindButton("Stay"), nullptr);

  // Only that question is closed by a deal, not whatever is asked later.
  screen().OnWonTable(0, false, -1);
  screen().OnAssignedDealer(2);
  Answer("Quit");
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
}

TEST_F(TableScreenTest, ASnapshotRedrawsTheHandAroundTheLocalSeat) {
  SitAtAStillTable();
  // Player ids are one higher than seats, so id 3 is seat 2. Seats are drawn relative to the local
  // one: seat 2 appears at position 0, seat 3 at 1, and seat 1 wraps round to (1 - 2 + 6) % 6 = 5.
  GameManager::instance->AssignLocalSeat(/*seat 2*/ 3);
  Core::GameData data{.cCards = {0, 1, 2},
                      .currentBid = 40,
                      .potAmount = 90,
                      .dealerId = 1,
                      .smallBlindId = 2,
                      .bigBlindId = 3,
                      .currentPlayerId = 2,
                      .canCall = true,
                      .gameplayState = Core::GameplayState::OngoingGame};
  // The local player is the entry for seat 2, with three cards in hand of which Texas Hold'em
  // shows two. "Watcher" has seat 6, beyond the seats 0 to 5, and must not fill a place at the
  // table. Nobody has seat 4, so position 2 offers an invitation.
  data.playerStates = {
      {.playerName = "Maximilian",
       .seatId = 1,
       .handAmount = 70,
       .betAmount = 40,
       .cardsInHand = {3, 4},
       .isActive = true},
      {.seatId = 2, .handAmount = 300, .betAmount = 10, .cardsInHand = {12, 25, 38}, .handRank = 8, .isActive = true},
      {.seatId = 3, .handAmount = 50, .folded = true, .cardsInHand = {5, 6}, .isActive = true},
      {.playerName = "Watcher", .seatId = 6}};
  screen().OnFetchedGameData(data);
  Advance(kSettleTime);

  EXPECT_EQ(ui.TextOf(At(5, "playerName")), "Maximili");
  EXPECT_EQ(ui.TextOf(At(5, "Text")), "40");
  EXPECT_TRUE(ui.IsShown(At(5, "dealerIcon")));
  EXPECT_EQ(ui.TextOf(At(0, "coins")), "300");
  EXPECT_THAT(CardsIn(At(0, "LocalPlayerHand")),
              ::testing::ElementsAre("A Images/cards/spade", "A Images/cards/diamond"));
  EXPECT_EQ(ui.TextOf(At(0, "BestHandLabel")), "Pair");
  EXPECT_EQ(ui.TextOf(At(1, "actionTextLabel")), "Fold");
  EXPECT_TRUE(ui.CanTap(At(2, "inviteButton")));
  EXPECT_EQ(CardsIn("communityCards").size(), 3U);
  EXPECT_EQ(ui.TextOf("CurrentPotPanelText"), "90");
  EXPECT_TRUE(ui.CanTap("CallButton"));
  // The bid stands at 40 and the local player has already bet 10, which leaves 30 to call.
  EXPECT_EQ(ui.TextOf("CallAmountLabel"), "30");

  // The same snapshot without a current player has to take back the highlight and the turn that
  // the previous one gave.
  data.currentPlayerId = Core::kNoSeat;
  screen().OnFetchedGameData(data);
  EXPECT_FALSE(ui.IsShown(At(0, "turnHighlight")));
  EXPECT_FALSE(IsMyTurn());

  // Entry 1 is the local player. With only 9 left both in hand and in coins, a notice comes up
  // whose "OK" leads back to the menu.
  data.playerStates[1].handAmount = 9;
  PlayerPreference::setCoins(9);
  screen().OnFetchedGameData(data);
  Answer("OK");
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
}

// The engine still names the dealer and the blinds of the hand when one of them has left the table.
TEST_F(TableScreenTest, ASnapshotShowsNoBadgeOnTheSeatOfAPlayerWhoLeft) {
  SitAtAStillTable();
  // With the local player in seat 0, positions on screen equal the engine's seats, so `At` can
  // take a seat directly below.
  GameManager::instance->AssignLocalSeat(/*seat 0*/ 1);
  const std::vector<GameUtils::PlayerState> seated{
      {.playerName = "Ann", .seatId = 0, .handAmount = 90, .isActive = true},
      {.playerName = "Cy", .seatId = 2, .handAmount = 95, .isActive = true}};
  // Seat 1 is the empty one. The three rounds put the dealer, the small blind and the big blind
  // there in turn, while the other two badges fall on seated players and must show.
  for (const auto& [dealer, smallBlind, bigBlind] : {std::tuple(1, 2, 0), {0, 1, 2}, {2, 0, 1}}) {
    screen().OnFetchedGameData({.dealerId = dealer,
                                .smallBlindId = smallBlind,
                                .bigBlindId = bigBlind,
                                .currentPlayerId = 1,
                                .playerStates = seated,
                                .gameplayState = Core::GameplayState::OngoingGame});
    for (const auto& [badge, seat] : {std::pair("dealerIcon", dealer), {"sbIcon", smallBlind}, {"bbIcon", bigBlind}}) {
      EXPECT_EQ(ui.IsShown(At(seat, badge)), seat != 1) << badge << " of seat " << seat;
    }
    // The snapshot also names seat 1 as the current player, so the turn indicator needs the same
    // restraint as the badges.
    EXPECT_FALSE(ui.IsShown(At(1, "turnIndicator")));
    EXPECT_TRUE(ui.CanTap(At(1, "inviteButton")));
  }
}

TEST_F(TableScreenTest, AnEmptySeatInvitesUnlessASitAndGoHasStarted) {
  SitAtAStillTable(RuleMode::SitAndGo);
  screen().ToggleSitAndGoRewardPanel(false);
  screen().OnLeftTableCompletely(4);
  ui.Tap(At(4, "inviteButton"));
  Advance(kSettleTime);
  EXPECT_TRUE(app.Shows("You can't invite.The game is already started."));

  // Only the rules change, the seat stays as empty as before, so the different answer comes from
  // the mode alone.
  GameUtils::tableRule.selectedRuleMode = RuleMode::Omaha;
  GameUtils::roomCode = "4821";
  ui.Tap(At(4, "inviteButton"));
  Advance(kSettleTime);
  // The code may be shown or copied, so the screen text and the clipboard are searched together.
  EXPECT_THAT(app.ScreenText() + system.clipboard, ::testing::HasSubstr("4821"));
}

TEST_F(TableScreenTest, ChatShowsWhatPlayersWriteLiterally) {
  SitAtAStillTable();
  screen().OnLeftTableCompletely(2);
  // Both the name and the message hold markup tags, which must appear as typed instead of changing
  // how the text looks.
  screen().OnAssignedSeat({.playerId = 2, .playerName = "<b>Eve"});
  EXPECT_TRUE(app.Shows("<b>Eve"));
  GameManager::instance->OnReceivedTextChat(2, "<size=99>hi");

  shell().ToggleChatScreen(true);
  Advance(200ms);
  EXPECT_TRUE(app.Shows("<b>Eve:"));
  EXPECT_TRUE(app.Shows("<size=99>hi"));
  ui.Type("ChatScreen/TextField", "  hello ");
  ui.Tap("SubmitMessageButton");
  Advance(200ms);
  EXPECT_FALSE(shell().isChatWindowOpen());
  // The message received while the chat was closed comes first and the one just sent second, each
  // styled by who wrote it. The reference is used again after leaving, to see that the next table
  // starts with an empty chat.
  const auto& lines = ui.Get<UI::ScrollView>("ChatPanelScrollView");
  ASSERT_EQ(lines.childCount(), 2U);
  EXPECT_TRUE(lines.child(0).HasClass("chat-line--other"));
  EXPECT_TRUE(lines.child(1).HasClass("chat-line--local"));

  Leave();
  EXPECT_EQ(lines.childCount(), 0U);
}

TEST_F(TableScreenTest, TheBannerReturnsOnceTheChatHasClosed) {
  SitAtAStillTable();
  Advance(2s);
  ASSERT_TRUE(ui.IsShown("TestBanner"));
  shell().ToggleChatScreen(true);
  Advance(200ms);
  EXPECT_FALSE(ui.IsShown("TestBanner"));
  ui.Tap("ChatScreen/CloseButton");
  Advance(200ms);
  EXPECT_TRUE(ui.IsShown("TestBanner"));

  // The action bar keeps it off until the turn is taken.
  shell().ToggleChatScreen(true);
  Advance(50ms);
  // No time passes between closing the chat and the start of the turn, so a return of the banner
  // still due from the close would land on the action bar.
  shell().ToggleChatScreen(false);
  screen().OnSetTurn({.canCall = true, .isLocalPlayerTurn = true});
  Advance(200ms);
  EXPECT_FALSE(ui.IsShown("TestBanner"));
}

TEST_F(TableScreenTest, ThePauseScreenSwitchesSoundAndResumes) {
  SitAtAStillTable();
  ui.Tap("GamePlayScreen/BackButton");
  Advance(200ms);
  EXPECT_FALSE(ui.IsShown("RoomCodeText"));
  ui.Tap("SoundControls/Music/Button");
  Advance(1s);
  EXPECT_FALSE(PlayerPreference::isMusicEnabled());
  EXPECT_EQ(ui.TextOf("SoundControls/Music/Button"), "Music Off");
  // Tapping the panel has to resume the game without the resume button.
  ui.Tap("TransparentPanel");
  EXPECT_EQ(GameUtils::activeViewName, Views::GameScene);
}

TEST_F(TableScreenTest, TheCountdownToTheNextHandLeavesTheTableMenuClear) {
  SitAtAStillTable();
  ui.Tap("GamePlayScreen/BackButton");
  PauseScreenUIElement& menu = shell().pauseScreenUIElement();
  // Showing both the room code and the button for adding funds gives the menu more to hold, which
  // leaves less room for the toast below it.
  menu.ToggleShowRoomCode("1581", true);
  menu.ToggleAddFundsButton(true);
  for (const UI::Vec2 canvas : {UI::kReferenceSize, UI::Vec2{720, 1560}}) {
    ui.panel().setSize(canvas);
    screen().OnNewGameCountdownTicked(5);
    Advance(500ms);
    ASSERT_TRUE(app.Shows("New Game Starts in 5"));
    // Coordinates grow downwards, so the bottom edge of the menu must have a smaller value than
    // the top edge of the toast.
    EXPECT_LT(ui.Get("ResumeButton").parent()->worldBounds().bottom(), ui.Get("toast-label").worldBounds().y)
        << "at height " << canvas.y;
  }
}

}  // namespace
}  // namespace Poker::Testing

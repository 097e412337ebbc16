/*
 * Plays offline tables on the real engine and checks what the screens are told, how the wallet
 * moves, and that a table left behind stops for good. StartOffline seats the local player in seat
 * 0 among computer players; Advance and AdvanceUntil then move the clock by milliseconds or by
 * simulated hours. PlayLoosely must be called before the turns that it is to answer. The events
 * are static, so one handler hears all the tables that a test opens.
 */
#include "FlowTest.h"

namespace Poker::Testing {
namespace {

class OfflineTableTest : public FlowTest {
 protected:
  // The local player never folds, and now and then raises.
  void PlayLoosely() {
    On(GameManager::onSetTurn, [this](const OfferedTurn& turn) {
      if (!turn.isLocalPlayerTurn) return;
      // The turn is copied because the reference need not outlive the raise, and the delayed call
      // is tied to the flow's lifetime.
      CallAfter(1s, flow.lifetime(), [this, turn] {
        // All-in is asked first, since such a turn can also offer a call or a raise. The counter
        // moves just on turns that allow a raise, so one in three of those is raised.
        if (turn.isAllIn) return flow.RaiseAllIn();
        if (turn.canRaise && ++_turns % 3 == 0) return flow.OnRaised(static_cast<float>(turn.oldHandAmount));
        turn.canCheck ? flow.OnChecked() : flow.OnCalled();
      });
    });
  }

 private:
  int _turns = 0;
};

TEST_F(OfflineTableTest, SeatsAreShownAtOnceAndDealtASecondLater) {
  const auto& starts = Record(GameManager::onStartGame);
  const auto& dealers = Record(GameManager::onAssignedDealer);
  const auto& ticks = Record(GameManager::onTimeTicked);
  StartOffline(RuleMode::Omaha, 2000);

  const auto& [seats, rule] = starts.at(0);
  EXPECT_EQ(rule, RuleMode::Omaha);
  ASSERT_EQ(seats.size(), 6U);
  // 2000 was passed as the buy-in, yet the stacks shown are 500.
  EXPECT_EQ(seats[0], (PlayerDetail{.seatId = 0, .amount = 500, .pName = "Ada", .isActive = true}));
  EXPECT_EQ(seats[5], (PlayerDetail{.seatId = 5, .amount = 500, .isAI = true, .pName = "Bot", .isActive = true}));
  Advance(999ms);
  EXPECT_THAT(dealers, IsEmpty());
  Advance(1ms);
  EXPECT_EQ(dealers.size(), 1U);
  EXPECT_TRUE(AdvanceUntil([&] { return !ticks.empty(); }));
}

TEST_F(OfflineTableTest, TheWalletMovesExactlyAsTheLocalStackDoes) {
  PlayLoosely();
  int stackAtDeal = 0;
  int coinsAtDeal = 0;
  // Wallet and stack hold different amounts, so both are noted as the hand opens and their changes
  // are compared.
  On(GameManager::onAssignedDealer, [&](int) {
    stackAtDeal = flow.game()->GetPlayer(0)->handAmount();
    coinsAtDeal = coins();
  });
  On(GameManager::onGameOver, [&](bool showAddFunds, int, bool) {
    // Compared before the rebuy below, which moves chips outside the hand.
    EXPECT_EQ(coins() - coinsAtDeal, flow.game()->GetPlayer(0)->handAmount() - stackAtDeal);
    if (showAddFunds) flow.AddFundsFromUI();
  });
  for (const RuleMode rule : {RuleMode::TexasHoldEm, RuleMode::Omaha, RuleMode::FoldOrAllIn}) {
    // Enough for a rebuy of 500 after each of the 25 hands.
    PlayerPreference::setCoins(100'000);
    shell.potsWon = shell.gamesPlayed = 0;
    StartOffline(rule);
    EXPECT_TRUE(AdvanceUntil([&] { return shell.gamesPlayed == 25; }, 3h)) << EnumName(rule);
    EXPECT_GT(shell.potsWon, 0);
    shell.OnLeaveGame(true);
  }
}

TEST_F(OfflineTableTest, ASitAndGoCostsItsBuyInAndPaysOnlyItsPrizes) {
  PlayLoosely();
  const auto& notices = Record(GameManager::onSitAndGoComplete);
  StartOffline(RuleMode::SitAndGo);
  // Six buy-ins of 500 make 3000, split into 1950 and 1050. The first number is the place here,
  // but the seat in the closing notice.
  EXPECT_THAT(notices, ElementsAre(std::tuple(false, PrizeTable{{0, 1950}, {1, 1050}})));
  EXPECT_EQ(coins(), 4500);

  ASSERT_TRUE(AdvanceUntil([&] { return notices.size() == 2; }, 200h));
  const PrizeTable& winners = std::get<1>(notices[1]);
  EXPECT_EQ(winners.at(0).second, 1950);
  const auto own = std::ranges::find(winners, 0, &PrizeTable::value_type::first);
  // Without a prize for seat 0 the wallet stays at 4500, however many chips were won in between.
  EXPECT_EQ(coins(), 4500 + (own != winners.end() ? own->second : 0));
}

TEST_F(OfflineTableTest, ATapOutOfTurnDoesNotActForAComputerPlayer) {
  const auto& turns = Record(GameManager::onSetTurn);
  const auto& folds = Record(GameManager::onFold);
  StartOffline(RuleMode::TexasHoldEm);
  ASSERT_TRUE(AdvanceUntil([&] { return !turns.empty(); }));
  // Makes sure that the taps below fall into a computer player's turn.
  ASSERT_FALSE(std::get<0>(turns[0]).isLocalPlayerTurn);
  flow.OnFolded();
  flow.OnSendTextChat("hello");
  flow.OnSendPresetChat(0);
  EXPECT_THAT(folds, IsEmpty());
  EXPECT_THAT(online.calls, IsEmpty());
}

TEST_F(OfflineTableTest, ATableThatWasLeftNeverTouchesTheNext) {
  const auto& dealers = Record(GameManager::onAssignedDealer);
  const auto& cards = Record(GameManager::onAddToHand);
  // The stays lie on both sides of the deal at one second. After 600 ms the old deal would still
  // be due 400 ms into the next table, where the dealer count would show it.
  for (const Seconds stay : {0ms, 600ms, 1200ms, 4000ms, 20000ms}) {
    StartOffline(RuleMode::Omaha);
    Advance(stay);
    shell.OnLeaveGame(true);
    EXPECT_EQ(flow.game(), nullptr);

    const std::size_t dealersBefore = dealers.size();
    const std::size_t cardsBefore = cards.size();
    StartOffline(RuleMode::TexasHoldEm);
    Advance(999ms);
    EXPECT_EQ(dealers.size(), dealersBefore);
    Advance(9s);
    EXPECT_EQ(dealers.size(), dealersBefore + 1);
    // Six seats get two cards each. Omaha cards still on their way from the old table would push
    // the count above 12.
    EXPECT_EQ(cards.size(), cardsBefore + 12);
    shell.OnLeaveGame(true);
  }
}

TEST_F(OfflineTableTest, AHandlerMayLeaveTheTable) {
  const auto& countdown = Record(GameManager::onNewGameCountdownTicked);
  // The table is left from inside the raise, so whatever follows the raise must cope with a game
  // that has ended.
  On(GameManager::onGameOver, [&](bool, int, bool) { shell.OnLeaveGame(false); });
  StartOffline(RuleMode::TexasHoldEm);
  ASSERT_TRUE(AdvanceUntil([&] { return flow.game() == nullptr; }, 1h));
  Advance(20s);
  EXPECT_THAT(countdown, IsEmpty());
}

TEST_F(OfflineTableTest, APlayerWhoCannotPayForAnotherHandIsSentAway) {
  // Both sides of each limit: 10 is twice the 5 that StartOffline passes, and 500 is the whole
  // buy-in.
  const std::tuple<RuleMode, int, bool> cases[] = {{RuleMode::TexasHoldEm, 10, false},
                                                   {RuleMode::TexasHoldEm, 9, true},
                                                   {RuleMode::FoldOrAllIn, 500, false},
                                                   {RuleMode::FoldOrAllIn, 499, true}};
  for (const auto& [rule, wallet, isSentAway] : cases) {
    StartOffline(rule);
    PlayerPreference::setCoins(wallet);
    flow.GameEventCallbacks({.eventType = GameEvent::OutOfFunds, .playerId = 0});
    // The game is gone as soon as the row is handled, before the dialog is answered.
    EXPECT_EQ(flow.game() == nullptr, isSentAway);
    EXPECT_EQ(dialogs.isShowingDialog(), isSentAway);
    dialogs.PressYes();
  }
  EXPECT_EQ(dialogs.lastMessage(), "You don't have enough Coins.");
  EXPECT_THAT(shell.calls, ElementsAre("leave to menu", "leave to menu"));
}

TEST_F(OfflineTableTest, TheBlankScreenLingersAndHidesTheCountdown) {
  const auto& blank = Record(GameManager::onToggleBlankScreen);
  const auto& countdown = Record(GameManager::onNewGameCountdownTicked);
  StartOffline(RuleMode::TexasHoldEm);
  Application::SetPaused(true);
  // A tick that arrives in the background is dropped, not kept for the return.
  flow.GameEventCallbacks({.eventType = GameEvent::NewGameCountDown, .amount = 9});
  Application::SetPaused(false);
  flow.GameEventCallbacks({.eventType = GameEvent::NewGameCountDown, .amount = 8});
  EXPECT_THAT(countdown, ElementsAre(8));

  // Back in the background before the cover has lifted.
  Advance(500ms);
  Application::SetPaused(true);
  Advance(2s);
  // The second pause has cancelled the lifting that was due after the first; otherwise a false
  // would stand here.
  EXPECT_THAT(blank, ElementsAre(true, true));
  Application::SetPaused(false);
  Advance(1s);
  EXPECT_THAT(blank, ElementsAre(true, true, false));
}

TEST_F(OfflineTableTest, InLocalPlayEverySeatIsThePlayers) {
  const auto& starts = Record(GameManager::onStartGame);
  const auto& folds = Record(GameManager::onFold);
  // InitGame is called directly, without StartOfflineMode, so the mode and the rule have to be set
  // first.
  GameUtils::selectedGameMode = GameMode::LocalPlay;
  GameUtils::tableRule = {RuleMode::TexasHoldEm, 500, 5};
  flow.InitGame(3);
  EXPECT_EQ(std::get<0>(starts.at(0)).at(2).pName, "Player3");
  Advance(10s);
  flow.OnFolded();
  EXPECT_EQ(folds.size(), 1U);
  // All seats draw on the one wallet, so both blinds come out of it: 5 + 10.
  EXPECT_EQ(coins(), 5000 - 15);
}

TEST_F(OfflineTableTest, HiLoGuessesReachTheEngine) {
  const auto& cards = Record(GameManager::onOpenedHiLoCard);
  const auto& results = Record(GameManager::onHiLoResult);
  // A guess before the game has begun brings no result, which is why one result is expected below.
  flow.OnGuessedLow();
  flow.OnPlayHiLo();
  flow.OnGuessedHigh();
  ASSERT_GE(cards.size(), 2U);
  const auto rank = [&](int shown) { return Core::FindCard(std::get<0>(cards[shown]))->rank; };
  // A high guess needs a strictly higher rank; an equal one loses.
  EXPECT_THAT(results, ElementsAre(rank(1) > rank(0)));
}

}  // namespace
}  // namespace Poker::Testing

// Plays whole offline tables by tapping, and holds the screen and the wallet against the engine.
#include <gmock/gmock.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "screens/shell/PokerUIElementsController.h"
#include "support/TableTest.h"

namespace Poker::Testing {
namespace {

using ::testing::IsEmpty;

constexpr int kDeepWallet = 1'000'000;

class OfflineTableTest : public TableTest {
 protected:
  // Builds, from the engine's card ids, the same rank and suit texts that are read off the screen,
  // so that the two lists can be compared in order.
  static std::vector<std::string> Faces(const std::vector<int>& cardIds) {
    std::vector<std::string> faces;
    for (const Core::Card& card : Core::GetCards(cardIds)) {
      faces.push_back(UICard::GetRankInString(card.rank) + " " + UICard::GetSprite(card.suit));
    }
    return faces;
  }

  // A hidden label counts as zero, so an amount of nothing may be hidden or shown as 0, while
  // hiding a real amount fails the comparison.
  int NumberOr0(const std::string& path) { return ui.IsShown(path) ? std::stoi(ui.TextOf(path)) : 0; }

  // Compares one snapshot of the engine with the screen. The engine is ahead while cards and chips
  // are still moving, so callers let the animations settle first.
  void ExpectScreenAgreesWithEngine() {
    const Core::GameData table = game().Snapshot();
    for (const auto& seat : table.playerStates) {
      SCOPED_TRACE("hand " + std::to_string(handsPlayed) + ", seat " + std::to_string(seat.seatId));
      EXPECT_EQ(NumberOr0(At(seat.seatId, "coins")), seat.handAmount);
      EXPECT_EQ(NumberOr0(At(seat.seatId, "Text")), seat.betAmount);
      EXPECT_EQ(ui.IsShown(At(seat.seatId, "turnHighlight")), seat.seatId == table.currentPlayerId);
      EXPECT_EQ(ui.IsShown(At(seat.seatId, "dealerIcon")), seat.seatId == table.dealerId);
      // Seat 0 is the local player. The other hands must stay covered, except in a development
      // build, which shows them all.
      if (seat.seatId == 0 || Application::isDevelopmentBuild()) {
        EXPECT_EQ(CardsIn(At(seat.seatId, "LocalPlayerHand")), Faces(seat.cardsInHand));
      } else {
        EXPECT_THAT(CardsIn(At(seat.seatId, "LocalPlayerHand")), IsEmpty());
        EXPECT_FALSE(ui.IsShown(At(seat.seatId, "Card")));
      }
    }
    EXPECT_EQ(CardsIn("communityCards"), Faces(table.cCards));

    // The total is the open pot plus every closed one: 40 open with 100 and 60 closed must read
    // 200. It appears in one of two labels, depending on which is shown.
    int pot = table.potAmount;
    for (const Core::Pot& closed : table.potsHolder.pots) pot += closed.amount;
    if (ui.IsShown("TotalPotText")) {
      EXPECT_EQ(ui.TextOf("TotalPotText"), "Pot: " + std::to_string(pot));
    } else {
      EXPECT_EQ(NumberOr0("CurrentPotPanelText"), pot);
    }
  }

  // Mostly stays in; now and then folds, raises or shoves.
  void MixedMove() {
    Advance(kSettleTime);
    ExpectScreenAgreesWithEngine();
    // The count belongs to the fixture and runs on from hand to hand, which makes the mix
    // repeatable. Tests are made in order, so move 28 folds although it is also a multiple of
    // four, and move 44 shoves.
    ++_moves;
    if (_moves % 7 == 0) {
      Fold();
    } else if (_moves % 11 == 0) {
      Shove();
    } else if (_moves % 4 == 0 && ui.IsShown("RaiseButton")) {
      ui.Tap("RaiseButton");
      ui.Tap("Increment");
      ui.Tap("ConfirmRaiseButton");
    } else {
      CheckOrCall();
    }
  }

 private:
  int _moves = 0;
};

class CashTableTest : public OfflineTableTest, public ::testing::WithParamInterface<RuleMode> {};

TEST_P(CashTableTest, ScreenAndWalletFollowTheEngineForManyHands) {
  PlayerPreference::setCoins(kDeepWallet);
  // Only play moves the wallet, and by as much as the stack; a rebuy is paid for as it is bet.
  int walletLessStack = 0;
  // The difference is taken at the deal and must be the same when the hand ends. A wallet of
  // 1,000,000 with a stack of 500 gives 999,500; after losing 200 it is 999,800 with 300, again
  // 999,500.
  const Subscription onDeal =
      GameManager::onAssignedDealer.Subscribe([&](int) { walletLessStack = PlayerPreference::coins() - Stack(); });
  const Subscription onOver = GameManager::onGameOver.Subscribe(
      [&](bool, int, bool) { EXPECT_EQ(PlayerPreference::coins() - Stack(), walletLessStack); });

  SitDown(GetParam());
  // Stops at the first failure, since one mismatch would otherwise be reported again hand after
  // hand.
  while (handsPlayed < 15 && !HasFailure()) {
    PlayHand([this] { MixedMove(); });
    // Takes the rebuy when it is offered, so that the table can go on to the next hand.
    if (ui.IsShown("AddCoins")) ui.Tap("AddCoins");
    Advance(3s);
    // Between hands every stack must match, and no card or pot may be left on the table.
    for (int seat = 0; seat < kSeats; ++seat) EXPECT_EQ(NumberOr0(At(seat, "coins")), Stack(seat)) << seat;
    EXPECT_THAT(CardsIn("GamePlayScreen"), IsEmpty());
    EXPECT_FALSE(ui.IsShown("CurrentPotPanel"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CashTableTest,
                         ::testing::Values(RuleMode::TexasHoldEm, RuleMode::Omaha, RuleMode::FoldOrAllIn),
                         [](const auto& mode) { return EnumName(mode.param); });

TEST_F(OfflineTableTest, SitAndGoRunsToItsPrizes) {
  // Read before sitting down, because the buy-in is taken from the wallet on the way to the table.
  const int before = PlayerPreference::coins();
  PrizeTable winners;
  const Subscription onComplete =
      GameManager::onSitAndGoComplete.Subscribe([&](bool, const PrizeTable& prizes) { winners = prizes; });

  SitDown(RuleMode::SitAndGo);
  EXPECT_TRUE(app.Shows("1st winning: 1950 2nd winning: 1050")) << app.ScreenText();
  EXPECT_FALSE(ui.IsShown("SitAndGoRewardPanelContinueButton"));
  // Runs at each of the player's turns, so it also proves that the prizes aren't announced while
  // the player still has a move to make.
  const auto move = [this] {
    EXPECT_FALSE(screen().showingSitAndGoRewardPanel());
    MixedMove();
  };
  // The limit is an upper bound on simulated time for a tournament that has to play out in full.
  PlayUntil([this] { return ui.IsShown("SitAndGoRewardPanelContinueButton"); }, move, 24h);

  // Stays zero if the player isn't among the winners, in which case the final check expects just
  // the buy-in to be gone.
  int prize = 0;
  ASSERT_GE(winners.size(), 2U);
  for (const auto& [seat, coins] : winners) {
    EXPECT_TRUE(app.Shows(screen().GetUIPlayerProfile(seat)->playerName() + " won: " + std::to_string(coins)));
    if (seat == 0) prize = coins;
  }
  ui.Tap("SitAndGoRewardPanelContinueButton");
  CloseAdvert();
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
  EXPECT_EQ(PlayerPreference::coins(), before - kBuyIn + prize);
}

TEST_F(OfflineTableTest, AnUnansweredTurnCountsDownAndFolds) {
  SitDown(RuleMode::TexasHoldEm);
  AwaitMyTurn();
  Advance(10.5s);
  // After 10.5 of 30 seconds 19.5 are left, shown as 20. The 20 seconds that follow take the turn
  // past its end.
  EXPECT_EQ(ui.TextOf(At(0, "turnTimer")), "20");
  // Leaves the raise control open, to show that running out of time closes it along with the turn.
  ui.Tap("RaiseButton");

  Advance(20s);
  EXPECT_FALSE(ui.IsShown("ConfirmRaiseButton"));
  EXPECT_FALSE(IsMyTurn());
  Advance(2s);
  EXPECT_EQ(ui.TextOf(At(0, "actionTextLabel")), "Fold");
  EXPECT_FALSE(ui.IsShown(At(0, "BestHandPanel")));

  AwaitMyTurn();
  // The next turn comes in a new hand, with exactly one finished: the fold held for the rest of
  // the first.
  EXPECT_EQ(handsPlayed, 1);
}

TEST_F(OfflineTableTest, TheRaiseControlBetsWhatItShows) {
  SitDown(RuleMode::TexasHoldEm);
  AwaitMyTurn();
  // Copied while the turn is open, as the options are compared after the control has been used. An
  // open turn is required for the dereference.
  const Core::TurnOptions turn = *game().openTurn();
  const int wallet = PlayerPreference::coins();
  ui.Tap("RaiseButton");
  EXPECT_EQ(NumberOr0("RaiseSliderLabel"), turn.minBet);
  ui.Slide(ui.Get<UI::Slider>("RaiseSlider"), 201);
  ui.Tap("Increment");
  // Sliding to 201 and stepping up once must land on 205, a multiple of five, and not on 201 plus
  // a step.
  EXPECT_EQ(ui.TextOf("RaiseSliderLabel"), "205");
  ui.Tap("ConfirmRaiseButton");

  // Checked with no time in between: the controls must go at once, so a second tap can't bet
  // again.
  EXPECT_FALSE(ui.IsShown("localPlayerControls"));
  Advance(kSettleTime);
  EXPECT_EQ(ui.TextOf(At(0, "actionTextLabel")), "Raise");
  EXPECT_EQ(NumberOr0(At(0, "Text")), 205);
  EXPECT_EQ(PlayerPreference::coins(), wallet - 205);
}

TEST_F(OfflineTableTest, ABrokePlayerSitsOutUntilARebuyFromThePauseScreen) {
  PlayerPreference::setCoins(kDeepWallet);
  SitDown(RuleMode::TexasHoldEm);
  // The player list can still be empty early on, so that is tested before seat 0 is looked up.
  PlayUntil([] { return !game().players().empty() && game().GetPlayer(0)->isOutOfFunds; }, [this] { Shove(); }, 24h);
  Advance(5s);
  EXPECT_FALSE(ui.IsShown("RefillHandPanel"));

  ui.Tap("GamePlayScreen/BackButton");
  Advance(200ms);
  ui.Tap("AddFundsButton");
  // The button goes after one use, so the same pause can't add the funds twice.
  EXPECT_FALSE(ui.IsShown("AddFundsButton"));
  ui.Tap("ResumeButton");
  Advance(kSettleTime);
  EXPECT_EQ(NumberOr0(At(0, "coins")), kBuyIn);

  AwaitMyTurn();
  Advance(kSettleTime);
  ExpectScreenAgreesWithEngine();
}

TEST_F(OfflineTableTest, AShortStackIsOfferedARebuyOrSentAway) {
  SitDown(RuleMode::TexasHoldEm);
  // Folding every hand costs only forced bets, which wears the stack down until the offer appears
  // instead of losing it in one go.
  PlayUntil([this] { return ui.IsShown("AddCoins"); }, [this] { Fold(); }, 1h);
  // The offer tops the stack up to the buy-in rather than adding a whole one.
  EXPECT_EQ(ui.TextOf("RefillHandLabel"), "Add " + std::to_string(kBuyIn - Stack()) + " more Coins to continue.");
  ui.Tap("AddCoins");
  EXPECT_EQ(Stack(), kBuyIn);

  // One coin less than a buy-in, so the next time the stack runs short there is no offer and the
  // player is sent back to the menu.
  PlayerPreference::setCoins(kBuyIn - 1);
  PlayUntil([this] { return app.FindButton("OK") != nullptr; }, [this] { Fold(); }, 1h);
  EXPECT_TRUE(app.Shows("You don't have enough Coins."));
  Advance(1s);
  app.TapButton("OK");
  CloseAdvert();
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
}

TEST_F(OfflineTableTest, NothingOfATableLeftAtAnyPhaseReachesTheNext) {
  PlayerPreference::setCoins(kDeepWallet);
  // The count for a table without play. A label left behind by an earlier table, such as one in
  // flight, would raise it.
  const std::size_t labelsOfAnEmptyTable = screen().FindAll<UI::Label>().size();
  bool hasWinner = false;
  const Subscription onWin = GameManager::onDeclareWinner.Subscribe([&](const auto&...) { hasWinner = true; });
  // Each entry pairs a name for failure messages with a condition for the moment to leave at. They
  // run from before the deal to the countdown, and two depend on the winner flag, which is why it
  // is cleared for every pass.
  const std::vector<std::pair<std::string, std::function<bool()>>> moments{
      {"before the deal", [] { return true; }},
      {"blinds", [&] { return ui.IsShown(At(1, "sbIcon")); }},
      {"deal", [&] { return !CardsIn(At(2, "OpponentPlayerHand")).empty() || ui.IsShown(At(2, "Card")); }},
      {"own turn", [&] { return IsMyTurn(); }},
      {"end of a round", [&] { return ui.IsShown("CurrentPotPanel"); }},
      {"flop", [&] { return !CardsIn("communityCards").empty(); }},
      {"showdown", [&] { return hasWinner; }},
      {"payout", [&] { return hasWinner && screen().FindByClass("flying-chips") && !ui.IsShown("CurrentPotPanel"); }},
      {"countdown", [] { return game().CurrentGameplayState() == Core::GameplayState::CountingDown; }},
  };

  for (const auto& [moment, reached] : moments) {
    SCOPED_TRACE(moment);
    hasWinner = false;
    SitDown(RuleMode::Omaha);
    PlayUntil(reached, [this] { CheckOrCall(); });
    // Quicker than any finger, so that the old table's delayed steps fall due at the new one.
    Facade::pokerUIElementsController()->OnLeaveGame(false);
    // Read after leaving, so whatever the old table settles on the way out is included; from here
    // on the wallet must not move until play begins.
    const int wallet = PlayerPreference::coins();
    ASSERT_TRUE(Facade::pokerUIElementsController()->PlayOffline(RuleMode::TexasHoldEm));

    // Gives delayed steps of the old table time to fall due, yet ends before the new one deals, so
    // any card seen now is a leftover.
    Advance(1.4s);
    EXPECT_THAT(CardsIn("GamePlayScreen"), IsEmpty());
    EXPECT_EQ(screen().FindAll<UI::Label>().size(), labelsOfAnEmptyTable);
    EXPECT_EQ(PlayerPreference::coins(), wallet);
    AwaitMyTurn();
    Advance(kSettleTime);
    ExpectScreenAgreesWithEngine();
    // Returns to the menu, since the next moment sits down from there.
    Leave();
    EXPECT_FALSE(ui.IsShown("GamePlayScreen"));
  }
}

}  // namespace
}  // namespace Poker::Testing

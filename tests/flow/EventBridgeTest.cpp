/*
 * Feeds event rows into GameManager::GameEventCallbacks and checks what comes out: the static
 * events for the screens, the wallet, the shell's tallies and the requests to the server.
 * JoinAsClient puts the local player in seat 1 with a buy-in of 1000, from a wallet that starts at
 * 5000. Record must be called before the row that it is to catch. Pots, bets and prizes are summed
 * over several rows, so the order of rows within a test matters.
 */
#include <climits>

#include "FlowTest.h"
#include "platform/runtime/Random.h"

namespace Poker::Testing {
namespace {

class EventBridgeTest : public FlowTest {
 protected:
  // One row type serves all events, so a win borrows fields: canCheck says whether this is the
  // last pot, and splitPot carries the text of the winning hand.
  void Win(int seat, int amount, int stackBefore, bool isLastPot, const char* hand = "") {
    flow.GameEventCallbacks({.eventType = GameEvent::DeclareWinners,
                             .playerId = seat,
                             .amount = amount,
                             .oldHandAmount = stackBefore,
                             .newHandAmount = stackBefore + amount,
                             .canCheck = isLastPot,
                             .splitPot = hand});
  }
};

TEST_F(EventBridgeTest, ATurnOffersOnlyWhatTheStackAllows) {
  JoinAsClient();
  const auto& turns = Record(GameManager::onSetTurn);
  const auto offer = [&](int toCall, int minRaise, int maxRaise) {
    flow.GameEventCallbacks({GameEvent::SetTurn, 1, -1, toCall, minRaise, maxRaise, -1, 0, false, true, true});
    const OfferedTurn& turn = std::get<0>(turns.back());
    return std::tuple(turn.canCall, turn.canRaise, turn.isAllIn);
  };
  // A stack of 900 can call 50 and raise 100. With 100 left, the lowest raise is the whole stack
  // and is offered as all-in instead; with 40 left, the call of 50 is out of reach.
  EXPECT_EQ(offer(50, 100, 900), std::tuple(true, true, false));
  EXPECT_EQ(offer(50, 100, 100), std::tuple(true, false, true));
  EXPECT_EQ(offer(50, 10, 40), std::tuple(false, true, true));
  // In this mode the all-in flag is set even for a stack that could raise less.
  GameUtils::tableRule.selectedRuleMode = RuleMode::FoldOrAllIn;
  EXPECT_EQ(offer(50, 100, 900), std::tuple(true, true, true));
}

TEST_F(EventBridgeTest, AWinnerOfSeveralPotsIsAnnouncedOnceWithTheLast) {
  JoinAsClient();
  const auto& winners = Record(GameManager::onDeclareWinner);
  Win(2, 40, 0, false, "8");
  Win(1, 200, 100, false, "4");
  // Pots are held back until the last one. Seat 1 then gets a single line: 200 + 300 = 500, on top
  // of the 100 it held before its first pot.
  EXPECT_THAT(winners, IsEmpty());
  Win(1, 300, 300, true, "4");
  Win(-1, 0, 0, true);
  EXPECT_THAT(winners, ElementsAre(std::tuple(2, 40, 0, 40, "8"), std::tuple(1, 500, 100, 600, "4")));
  EXPECT_EQ(coins(), 5500);
  EXPECT_EQ(shell.potsWon, 500);
}

TEST_F(EventBridgeTest, OnlyChipsFromOtherSeatsCountAsWon) {
  // What counts is the sum of the pots less seat 1's own bets: 2500 + 3000 - 3000 = 2500, 115 -
  // 100 = 15, 30 - 10 = 20 and 20 - 20 = 0.
  const struct {
    const char* situation;
    std::vector<std::pair<int, int>> bets;  // Seat and chips.
    std::vector<int> potsWonBySeatOne;      // The last pot last.
    int counted;
  } cases[] = {
      {"an all-in above every other stack",
       {{1, 3000}, {0, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}},
       {2500, 3000},
       2500},
      {"a raise that the others fold to", {{0, 5}, {2, 10}, {1, 100}}, {115}, 15},
      {"a called bet", {{0, 5}, {2, 10}, {1, 10}, {0, 5}}, {30}, 20},
      {"a pot split evenly", {{1, 20}, {2, 20}}, {20}, 0},
  };
  JoinAsClient();
  for (const auto& [situation, bets, pots, counted] : cases) {
    // The dealer's row opens a new hand: bets of the case before must not be taken off the pots of
    // this one.
    flow.GameEventCallbacks({.eventType = GameEvent::AssignDealer, .playerId = 0});
    for (const auto& [seat, chips] : bets) {
      flow.GameEventCallbacks({GameEvent::Raise, seat, -1, chips, chips, 0, 0, chips});
    }
    shell.potsWon = 0;
    for (std::size_t pot = 0; pot < pots.size(); ++pot) Win(1, pots[pot], 0, pot + 1 == pots.size());
    EXPECT_EQ(shell.potsWon, counted) << situation;
  }
}

TEST_F(EventBridgeTest, PrizesAreRoundedToTensAndAddUp) {
  JoinAsClient(RuleMode::SitAndGo);
  const auto& notices = Record(GameManager::onSitAndGoComplete);
  // Chips won in a hand are not coins at a sit-and-go, so the wallet stays at 5000 - 1000.
  Win(1, 900, 0, true);
  EXPECT_EQ(coins(), 4000);

  // After this row, wins are shares of the prize money. Seat 1's 1625 + 100 = 1725 becomes 1720
  // and seat 0's 1635 becomes 1640: a tie goes to the even ten, and the sum stays 3360.
  flow.GameEventCallbacks({.eventType = GameEvent::SitAndGoRedistributeFunds});
  Win(1, 1625, 0, false);
  Win(0, 1635, 0, false);
  Win(1, 100, 0, false);
  flow.GameEventCallbacks({.eventType = GameEvent::SitAndGoComplete});
  EXPECT_THAT(notices, ElementsAre(std::tuple(true, PrizeTable{{1, 1720}, {0, 1640}})));
  EXPECT_EQ(coins(), 5720);
}

TEST_F(EventBridgeTest, ARebuyIsOfferedToAShortStackThatPlayedTheHand) {
  JoinAsClient();
  const auto& offers = Record(GameManager::onGameOver);
  const auto gameOver = [&](const std::string& stacks) {
    flow.GameEventCallbacks({.eventType = GameEvent::GameOver, .splitPot = stacks});
    return offers.back();
  };
  const std::string stacks = R"({"Data": [{"seatId": 0,"handAmount": 1700},{"seatId": 1,"handAmount": 300}]})";
  EXPECT_EQ(gameOver(stacks), std::tuple(true, 700, true));
  // 999 would cover the missing 700, yet the last flag turns false: the wallet is not measured by
  // the shortfall.
  PlayerPreference::setCoins(999);
  EXPECT_EQ(gameOver(stacks), std::tuple(true, 700, false));
  EXPECT_EQ(gameOver("nonsense"), std::tuple(false, 0, false));
  flow.JoinedLate();
  EXPECT_EQ(gameOver(stacks), std::tuple(false, 0, false));
}

TEST_F(EventBridgeTest, TopUpsAskOnlyForWhatTheWalletHolds) {
  JoinAsClient(RuleMode::FoldOrAllIn);
  const auto& stacks = Record(GameManager::onUpdatePlayerCoins);
  PlayerPreference::setCoins(999);
  // The first pair is spelled out because the list's type cannot be deduced from bare braces.
  for (const auto& [seat, shortfall] : {std::pair(0, 0), {2, 400}, {1, 1000}, {1, 999}}) {
    flow.GameEventCallbacks({.eventType = GameEvent::AutomaticallyAdjustFunds, .playerId = seat, .amount = shortfall});
  }
  flow.AddFundsFromUI();
  // Seat 0's shortfall of 0 is shown as a full stack of 1000. Requests go out for seat 1 alone,
  // and sending them leaves the wallet as it was.
  EXPECT_THAT(stacks, ElementsAre(std::tuple(0, 1000)));
  EXPECT_THAT(online.calls, ElementsAre("funds 1 999", "funds 1 0"));
  EXPECT_EQ(coins(), 999);
}

TEST_F(EventBridgeTest, AWonSitAndGoHidesTheShutdownCountdownUntilANewGame) {
  JoinAsClient(RuleMode::SitAndGo);
  const auto& won = Record(GameManager::onWonTable);
  const auto& countdown = Record(GameManager::onShutdownTimerTicked);
  flow.GameEventCallbacks({.eventType = GameEvent::TableWinner, .playerId = 1, .cardId = 1, .amount = 6});
  flow.OnShutdownTimerChange(299);
  flow.GameEventCallbacks({.eventType = GameEvent::NewGame});
  flow.OnShutdownTimerChange(298);
  EXPECT_THAT(won, ElementsAre(std::tuple(1, true, 6)));
  EXPECT_THAT(countdown, ElementsAre(298));
}

TEST_F(EventBridgeTest, OnlineActionsAndChatGoThroughTheServer) {
  JoinAsClient();
  flow.OnCalled();
  flow.OnChecked();
  // The raise is cut to whole chips, not rounded.
  flow.OnRaised(74.9F);
  flow.OnFolded();
  flow.RaiseAllIn();
  flow.OnSendPresetChat(2);
  flow.OnSendTextChat("hi");
  EXPECT_THAT(online.calls, ElementsAre("call", "check", "raise 74", "fold", "all in", "preset 1 2", "say 1 hi"));

  const auto& chat = Record(GameManager::onReceivedTextChat);
  for (const int preset : {-1, 1, 1000}) flow.OnReceivedPresetChat(2, preset);
  flow.OnReceivedTextChat(7, "from nowhere");
  EXPECT_THAT(chat, ElementsAre(std::tuple(2, "Good luck!")));
}

TEST_F(EventBridgeTest, ForgedRowsReachTheScreensOnlyWithRealSeatsAndCards) {
  JoinAsClient();
  int heard = 0;
  // Takes whatever follows the seat, so one handler fits events with different arguments. The
  // count shows at the end that some rows got through, without which the checks would prove
  // nothing.
  const auto expectSeat = [&heard](int seat, auto&&...) {
    ++heard;
    EXPECT_TRUE(IsSeat(seat)) << seat;
  };
  On(GameManager::onAssignedDealer, expectSeat);
  On(GameManager::onDeclareWinner, expectSeat);
  On(GameManager::onAddFunds, expectSeat);
  On(GameManager::onLeftTableCompletely, expectSeat);
  On(GameManager::onAddToHand, [](int, int card, int) { EXPECT_NE(Core::FindCard(card), nullptr); });
  On(GameManager::onCall, [](const PlacedBet& bet) { EXPECT_GE(bet.amount, 0); });
  On(GameManager::onFinishedRound, [](int, int, const auto& pots) { EXPECT_THAT(pots, IsEmpty()); });

  // Values at and just past the limits: seats end at 5, cards at 51. The 1 stands twice, so the
  // local seat is drawn more often.
  const std::array numbers{INT_MIN, -1, 0, 1, 1, 5, 6, 52, INT_MAX};
  const std::array texts{"", "[", "null", R"({"pots":[{"amount":5,"eligibilePlayerIds":[9]}]})",
                         R"({"Data":[{"seatId":1,"handAmount":-2147483648}]})"};
  Random random(7);
  const auto any = [&random](const auto& list) { return list[random.Next(static_cast<int>(list.size()))]; };
  for (int row = 0; row < 20'000; ++row) {
    // A braced list is evaluated from left to right, so the draws fall into the fields in a fixed
    // order.
    flow.GameEventCallbacks({static_cast<GameEvent>(random.Next(-1, 35)), any(numbers), any(numbers), any(numbers),
                             any(numbers), any(numbers), any(numbers), any(numbers), row % 2 == 0, true, true,
                             any(texts)});
  }
  EXPECT_GT(heard, 0);
}

}  // namespace
}  // namespace Poker::Testing

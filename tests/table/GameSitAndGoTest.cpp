#include <algorithm>
#include <map>

#include "table/SitAndGoPrizes.h"
#include "table/TableTest.h"

namespace Poker::Core {
namespace {

using enum GameEvent;
using testing::ElementsAre;

class GameSitAndGoTest : public TableTest {
 protected:
  // Plays one hand in which the `losers` go all-in against seat `winner` and lose, each holding the cards given.
  void KnockOut(int winner, const std::map<int, std::string>& losers) {
    AwaitTurn();
    Hold(winner, "AS,AD");
    for (const auto& [seat, cards] : losers) Hold(seat, cards);
    while (game->CurrentGameplayState() == GameplayState::OngoingGame) {
      if (const auto turn = game->openTurn())
        Play(turn->seatId == winner || losers.contains(turn->seatId) ? "allin" : "fold");
      Advance(Game::WAITTIME);
    }
    Await(GameOver);
  }

  // Whatever is dealt, the board comes from these low cards, which help nobody.
  void Start(int seats) {
    Open(RuleMode::SitAndGo, "2S,3D,5C,7H,8S,2D,3C,5H,7S,8D,2C,3H,5S,7D,8C,2H,3S");
    game->InitTable(People(std::vector(seats, 1)));
    game->InitGame();
  }

  // (seat, prize)
  std::vector<std::pair<int, int>> Prizes() const {
    std::vector<std::pair<int, int>> prizes;
    auto row = std::ranges::find(rows, SitAndGoRedistributeFunds, &GameEventRow::eventType);
    for (; row != rows.end(); ++row) {
      if (row->eventType == DeclareWinners) prizes.emplace_back(row->playerId, row->amount);
    }
    EXPECT_EQ(rows.back().eventType, SitAndGoComplete);
    return prizes;
  }

 private:
  void Hold(int seatId, std::string_view cards) {
    Player& seat = *game->GetPlayer(seatId);
    seat.ResetHands();
    for (const int id : GetSequence(cards)) seat.AddCard(id);
  }
};

using std::pair;

TEST_F(GameSitAndGoTest, PrizesRoundInSinglePrecisionWithHalvesToEven) {
  EXPECT_EQ(ShareOf(3000, kFirstPrizeShare), 1949);
  EXPECT_EQ(ShareOf(3000, kSecondPrizeShare), 1050);
  EXPECT_EQ(RoundToTens(ShareOf(1500, kFirstPrizeShare)), 970);
  EXPECT_EQ(RoundToTens(ShareOf(1500, kSecondPrizeShare)), 520);
  EXPECT_EQ(RoundToTens(135), 140);
}

TEST_F(GameSitAndGoTest, WithFewerThanSixTheWinnerTakesAll) {
  Start(3);
  EXPECT_THAT(Stacks(), ElementsAre(500, 500, 500));
  KnockOut(0, {{1, "KS,KD"}});
  EXPECT_EQ(timeline.front(), "5000 AssignDealer seat=0");
  KnockOut(0, {{2, "KS,KD"}});
  Advance(1min);

  EXPECT_THAT(Prizes(), ElementsAre(pair(0, 1500)));
  EXPECT_EQ(game->CurrentGameplayState(), GameplayState::PostGame);
}

TEST_F(GameSitAndGoTest, TheBestLosingHandsShareTheSecondPrize) {
  Start(6);
  KnockOut(3, {{0, "JS,JD"}});
  KnockOut(3, {{1, "QS,QD"}, {2, "KS,KD"}, {4, "KC,KH"}, {5, "JS,JD"}});
  EXPECT_THAT(Prizes(), ElementsAre(pair(3, 1950), pair(2, 525), pair(4, 525)));
}

TEST_F(GameSitAndGoTest, TheFirstPrizeGoesToTheSurvivorEvenIfALeaverHasMoreChips) {
  Open(RuleMode::SitAndGo);
  Deal(People({2000, 200, 200, 200, 200, 200}));
  AwaitTurn();
  for (const int seat : {0, 1, 2, 4, 5}) game->LeftTheGame(seat);
  Await(SitAndGoComplete);
  EXPECT_THAT(Prizes(), ElementsAre(pair(3, 1950)));
}

TEST_F(GameSitAndGoTest, EliminationsFollowThePlayersWhenSeatsAreRenumbered) {
  onRow = [this](const GameEventRow& row) {
    if (row.eventType != RefreshPlayerList) return;
    game->InitTable(game->currentPlayerList);
    game->InitGame();
  };
  Start(6);
  GameUtils::selectedGameMode = GameMode::OnlinePrivate;
  KnockOut(5, {{0, "JS,JD"}, {1, "QS,QD"}});
  Await(OutOfFunds);
  game->LeftTheGame(0);

  // Everyone has moved down a seat, so seat 1 now holds a player who is still in.
  KnockOut(4, {{2, "JS,JD"}});
  KnockOut(4, {{1, "KS,KD"}, {3, "QS,QD"}});
  EXPECT_THAT(Prizes(), ElementsAre(pair(4, 1949), pair(1, 1050)));
}

}  // namespace
}  // namespace Poker::Core

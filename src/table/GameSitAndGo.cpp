// The end of a Sit-and-Go: one seat holds all the chips, and the buy-ins are paid out as prizes.
#include <algorithm>

#include "foundation/Saturating.h"
#include "table/Game.h"
#include "table/HandRanking.h"
#include "table/SitAndGoPrizes.h"

namespace Poker::Core {
namespace {

// Decides whether a Sit-and-Go is over and pays it out. CloseHand asks after each hand, before
// SettleSeats, so the losers of the deciding hand are not yet in the eliminated list or the round
// count. DistributeActualWins then announces either one prize or two, between the events that open
// and complete the payout.
bool IsSurvivor(const Player& seat) { return seat.active() && seat.handAmount() > 0; }

}  // namespace

bool Game::IsSitAndGoDecided() const {
  return GameUtils::IsSitAndGo() && std::ranges::count_if(_players, IsSurvivor) == 1;
}

bool Game::IsEliminated(int seatId) const {
  return std::ranges::find(_sitAndGoEliminatedPlayers, seatId) != _sitAndGoEliminatedPlayers.end();
}

void Game::DistributeActualWins() {
  // Dereferenced unchecked: IsSitAndGoDecided must have found its one survivor first.
  const int winnerId = std::ranges::find_if(_players, IsSurvivor)->seatId();
  const int pool = SaturatingMultiply(GameUtils::tableRule.buyIn, _sitAndGoNumberOfPlayers);

  TriggerEvent({.eventType = GameEvent::SitAndGoRedistributeFunds});
  if (_sitAndGoNumberOfPlayers == kEntrantsForTwoPrizes) {
    PayTwoPrizes(winnerId, pool);
  } else {
    AnnouncePrize(winnerId, pool, pool, pool);
  }
  TriggerEvent({.eventType = GameEvent::SitAndGoComplete});
}

// The second prize goes to the best hand that lost the final hand, and is shared on a tie.
void Game::PayTwoPrizes(int winnerId, int pool) {
  const int earlierRounds = _sitAndGoCurrentEliminationRound;
  const auto prizeOf = [=](float share) {
    return earlierRounds < 2 ? RoundToTens(ShareOf(pool, share)) : ShareOf(pool, share);
  };
  const int firstPrize = prizeOf(kFirstPrizeShare);
  AnnouncePrize(winnerId, firstPrize, pool, firstPrize);

  std::vector<PlayerHand> finalists;
  for (int id = 0; id < SeatCount(); ++id) {
    const Player& seat = Seat(id);
    // Before any elimination round the list is empty, so folding is what rules a seat out; later
    // the list does.
    const bool wasOutBefore = earlierRounds == 0 ? seat.hasFolded() : IsEliminated(id);
    if (id != winnerId && !seat.completelyLeftTheGame && !wasOutBefore) finalists.push_back({id, seat.playerHand});
  }

  const std::vector<PlayerHand> runnersUp = FindWinners(finalists);
  for (const PlayerHand& runnerUp : runnersUp) {
    // Integer division drops the remainder: a prize of 100 shared by three pays 33 each. Inside
    // the loop the divisor is at least 1.
    const int share = prizeOf(kSecondPrizeShare) / static_cast<int>(runnersUp.size());
    const int newStack = Seat(runnerUp.id).Won(share);
    AnnouncePrize(runnerUp.id, share, newStack - share, newStack);
  }
}

void Game::AnnouncePrize(int seatId, int prize, int oldAmount, int newAmount) {
  // Only the prize is scaled by the conversion factor; the old and new amounts go out as given.
  TriggerEvent(WinRow(seatId, ShareOf(prize, GameUtils::conversionFactor), oldAmount, newAmount));
}

}  // namespace Poker::Core

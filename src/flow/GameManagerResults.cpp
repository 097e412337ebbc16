// The end of a hand and of a table: wins, prizes and rebuys.
#include <algorithm>

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/Saturating.h"
#include "table/GameJson.h"
#include "table/SitAndGoPrizes.h"

namespace Poker {
namespace {

using Core::GameEventRow;

void AnnounceWinner(const GameEventRow& win) {
  TableEvents::onDeclareWinner.Raise(win.playerId, win.amount, win.oldHandAmount, win.newHandAmount, win.splitPot);
}

}  // namespace

// A hand with side pots is announced once for each winner, when its last pot is paid.
void GameManager::CollectWin(const GameEventRow& row) {
  _game->SetGameState(Core::GameplayState::PostGame);
  if (row.playerId != Core::kNoSeat) {
    if (IsLocalPlayer(row.playerId) && !GameUtils::IsSitAndGo()) PlayerPreference::AddCoins(row.amount);
    DeclareWinner(row.playerId, row.amount - TakeOwnChips(row.playerId, row.amount));
    const auto earlier = std::ranges::find(_allWinners, row.playerId, &GameEventRow::playerId);
    if (earlier == _allWinners.end()) {
      _allWinners.push_back(row);
    } else {
      earlier->amount = SaturatingAdd(earlier->amount, row.amount);
      earlier->newHandAmount = row.newHandAmount;
    }
  }

  const bool isLastPot = row.canCheck;
  if (isLastPot) std::ranges::for_each(std::exchange(_allWinners, {}), AnnounceWinner);
}

// A seat's own chips come back to it with what it wins, but only what came from the other seats counts as won. Its
// own are taken from the first pots it is paid, so a hand counts its winnings less all that the seat put in.
int GameManager::TakeOwnChips(int playerId, int amount) {
  int& own = _chipsPutIn[playerId];
  const int taken = std::clamp(own, 0, std::max(amount, 0));
  own -= taken;
  return taken;
}

void GameManager::BeginPrizes() {
  _visit.sitAndGoGotOver = true;
  onSitAndGoRestributionofFunds.Raise();
}

void GameManager::AwardPrize(GameEventRow& row) {
  _game->SetGameState(Core::GameplayState::PostGame);
  if (row.playerId == Core::kNoSeat) return;
  row.amount = Core::RoundToTens(row.amount);
  row.newHandAmount = Core::RoundToTens(row.newHandAmount);

  PrizeTable& winners = _visit.sitAndGoWinners;
  const auto earlier = std::ranges::find(winners, row.playerId, &PrizeTable::value_type::first);
  if (earlier == winners.end()) {
    winners.emplace_back(row.playerId, row.amount);
  } else {
    earlier->second = SaturatingAdd(earlier->second, row.amount);
  }

  if (IsLocalPlayer(row.playerId)) PlayerPreference::AddCoins(row.amount);
  DeclareWinner(row.playerId, row.amount);
  AnnounceWinner(row);
}

// Pots and prizes alike count toward the player's statistics, whether or not they were coins.
void GameManager::DeclareWinner(int playerId, int amount) {
  if (IsLocalPlayer(playerId)) shell().OnPotWon(amount);
}

int GameManager::GetLocalPlayerFunds(std::string_view data) const {
  const auto stacks = Core::ReadFinalStacks(data).value_or(std::vector<Core::FinalStack>());
  const auto local = std::ranges::find(stacks, _localId, &Core::FinalStack::seatId);
  return local != stacks.end() ? std::max(local->handAmount, 0) : GameUtils::tableRule.buyIn;
}

void GameManager::GameOver(std::string_view finalStacks) {
  _playingIds.Clear();
  _allWinners.clear();
  if (IsTableServer()) return;  // It has no player, and so neither statistics nor a wallet.

  shell().OnPlayedGameStat();
  const int buyIn = GameUtils::tableRule.buyIn;
  const int funds = _seating.onJoinedLateFlag ? buyIn : GetLocalPlayerFunds(finalStacks);
  const bool offersRebuys = !GameUtils::IsSitAndGo() && !GameUtils::IsFoldOrAllIn();
  onGameOver.Raise(offersRebuys && funds < buyIn, buyIn - funds, PlayerPreference::coins() >= buyIn);
}

void GameManager::OutOfFunds(int playerId) {
  if (IsLocalPlayer(playerId)) {
    _seating.isLocalPlayerOutOfFunds = true;
    const TableRule& rule = GameUtils::tableRule;
    const int priceOfAHand = GameUtils::IsFoldOrAllIn() ? rule.buyIn : SaturatingMultiply(2, rule.smallBlind);
    if (!GameUtils::isOnlineGame() && PlayerPreference::coins() < priceOfAHand) SendAwayForWantOfCoins();
  }
  onOutOfFunds.Raise(playerId, !GameUtils::IsSitAndGo());
}

void GameManager::AddFunds(const GameEventRow& row) {
  if (IsLocalPlayer(row.playerId)) _seating.isLocalPlayerOutOfFunds = false;
  onAddFunds.Raise(row.playerId, row.amount, row.oldHandAmount, row.newHandAmount, row.canCheck);
}

// Under All-in-or-Fold every hand starts from the buy-in.
void GameManager::AdjustFunds(int playerId, int shortfall) {
  if (shortfall == 0) {
    onUpdatePlayerCoins.Raise(playerId, GameUtils::tableRule.buyIn);
  } else if (IsLocalPlayer(playerId) && PlayerPreference::coins() >= shortfall) {
    AddFundsFromWallet(shortfall);
  }
}

void GameManager::TableWinner(const GameEventRow& row) {
  if (_visit.alreadyShowedOnlyPlayerDialog) return;
  if (GameUtils::IsSitAndGo()) _visit.gameIsInPause = true;
  const int seatCount = row.cardId;
  onWonTable.Raise(row.playerId, seatCount == 1, row.amount);
}

}  // namespace Poker

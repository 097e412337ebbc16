// What the server passes on while a table runs: the engine's events, snapshots, top-ups and chat.
#include <algorithm>
#include <span>

#include "flow/GameManager.h"
#include "foundation/EnumNames.h"
#include "foundation/GameUtils.h"
#include "online/GameSession.h"
#include "online/NetworkPlayer.h"
#include "platform/runtime/Log.h"

namespace Poker {
namespace {

using Core::GameEvent;
using Core::kNoCard;
using Cards = std::span<Net::Replicated<int>>;

void Clear(Cards cards) {
  // kNoCard marks an empty place, and PutIntoFirstEmpty depends on it to find where the next card
  // goes.
  for (auto& card : cards) card.Set(kNoCard);
}

// False when every place holds a card.
bool PutIntoFirstEmpty(Cards cards, int cardId) {
  // Cards fill the places from the front, so their order is the order in which they were dealt.
  const auto empty = std::ranges::find(cards, kNoCard, &Net::Replicated<int>::value);
  if (empty != cards.end()) empty->Set(cardId);
  return empty != cards.end();
}

// What an event changes at the seat it names.
void UpdateNamedSeat(Network::Player& player, const Core::GameEventRow& row) {
  switch (row.eventType) {
    case GameEvent::AddToHand:
      // With no empty place left, the last card is overwritten: a two-place hand of 7 and 9 that
      // gets 12 becomes 7 and 12.
      if (!PutIntoFirstEmpty(player.cards, row.cardId)) player.cards.back().Set(row.cardId);
      break;
    // The cases fall through on purpose. A raise with newBetAmount 500 and newHandAmount 0 sets
    // allIn, then the bet to 500, then the hand to 0. A call that takes the last chips is marked
    // all-in in the same way.
    case GameEvent::Call:
    case GameEvent::Raise:
    case GameEvent::AllIn:
      if (row.newHandAmount == 0) player.allIn.Set(true);
      [[fallthrough]];
    case GameEvent::SmallBlind:
    case GameEvent::BigBlind:
      player.betAmount.Set(row.newBetAmount);
      [[fallthrough]];
    // A win changes only the stack; the bet stays until FinishedRound clears it.
    case GameEvent::DeclareWinners:
      player.handAmount.Set(row.newHandAmount);
      break;
    case GameEvent::Fold:
      player.folded.Set(true);
      break;
    case GameEvent::OutOfFunds:
      player.isActive.Set(false);
      break;
    // Undoes OutOfFunds: the seat becomes active again along with its new stack.
    case GameEvent::AddFunds:
      player.isActive.Set(true);
      player.handAmount.Set(row.newHandAmount);
      break;
    case GameEvent::AutomaticallyAdjustFunds:
      // An amount of zero stands for a reset to the table's buy-in; with any other amount the
      // replicated stack is left alone.
      if (row.amount == 0) player.handAmount.Set(GameUtils::tableRule.buyIn);
      break;
    default:
      break;
  }
}

// Events for the whole table come first and apply whatever seat the row names. For the rest,
// kNoSeat is ruled out before the comparison, so that a row naming nobody can't match a player.
void UpdatePlayerState(Network::Player& player, const Core::GameEventRow& row) {
  if (row.eventType == GameEvent::AssignDealer || row.eventType == GameEvent::GameOver) {
    player.folded.Set(false);
    player.allIn.Set(false);
    Clear(player.cards);
  } else if (row.eventType == GameEvent::FinishedRound) {
    player.betAmount.Set(0);
  } else if (row.playerId != Core::kNoSeat && row.playerId == player.seatId.value()) {
    UpdateNamedSeat(player, row);
  }
}

// The meaning of a row's fields depends on its event. SetTurn carries the raise limits in
// oldHandAmount and newHandAmount, and FinishedRound carries the pot in newHandAmount.
void UpdateTableState(SessionContract& table, const Core::GameEventRow& row) {
  switch (row.eventType) {
    // A new dealer also clears the community cards by falling through to NewGame, which itself
    // leaves the round number alone.
    case GameEvent::AssignDealer:
      table.roundNumber.Set(0);
      table.dealerId.Set(row.playerId);
      [[fallthrough]];
    case GameEvent::NewGame:
      return Clear(table.communityCards);
    case GameEvent::SmallBlind:
      return table.smallBlindId.Set(row.playerId);
    // The big blind falls through because it also sets the highest bid; the small blind returns
    // without touching it.
    case GameEvent::BigBlind:
      table.bigBlindId.Set(row.playerId);
      [[fallthrough]];
    case GameEvent::Call:
    case GameEvent::Raise:
    case GameEvent::AllIn:
      return table.currentHighestBid.Set(row.amount);
    case GameEvent::SetTurn:
      table.currentPlayerId.Set(row.playerId);
      table.canCheck.Set(row.canCheck);
      table.canRaise.Set(row.canRaise);
      table.canCall.Set(row.canCall);
      table.minHandRaise.Set(row.oldHandAmount);
      return table.maxHandRaise.Set(row.newHandAmount);
    case GameEvent::EndTurn:
      return table.currentPlayerId.Set(Core::kNoSeat);
    case GameEvent::FinishedRound:
      // AssignDealer sets the number to 0, so it counts the rounds finished in this hand: 1 after
      // the first, 2 after the second.
      table.roundNumber.Set(table.roundNumber.value() + 1);
      table.potAmount.Set(row.newHandAmount);
      table.currentHighestBid.Set(row.amount);
      return table.potString.Set(Net::Text64(row.splitPot));
    case GameEvent::OpenCommunityCard:
      // The result is ignored, so a card that finds no empty place is dropped; unlike in a hand,
      // nothing is overwritten.
      PutIntoFirstEmpty(table.communityCards, row.cardId);
      return;
    case GameEvent::GameOver:
      return table.roundNumber.Set(0);
    default:
      return;
  }
}

}  // namespace

// The replicated values are set before the event is sent, so the server's own state already
// matches the row when the call goes out.
void GameSession::RaiseGameEvent(const Core::GameEventRow& row) {
  Log::Info("Raise Game Event in NetworkController: {}", ExtensionUtils::convertToString(row.eventType).value_or("?"));
  UpdateNetworkGameState(row);
  TriggerGameEventClientRpc(row);
  Log::Info("Completed Raise Game Event");
}

void GameSession::UpdateNetworkGameState(const Core::GameEventRow& row) {
  UpdateTableState(*this, row);
  // Every admitted object gets the row, and UpdatePlayerState picks the seat concerned. An object
  // not yet admitted gets its values later from AdmitPlayerObject.
  for (const auto& [account, player] : _playerObjects) UpdatePlayerState(*player, row);
  if (row.eventType == GameEvent::TableWinner && GameUtils::selectedGameMode == GameMode::OnlinePrivate) {
    // The countdown can still be cancelled: ResumePausedGame resets its routine when play goes on.
    AutoShutdownServerCountdown();
  }
}

// Top-ups and chat name a seat chosen by the client, so they pass only if that seat belongs to the
// caller. A fetch names none, and its answer goes to the whole table.
void GameSession::HandleRelayedCalls() {
  FetchGameDataServerRpc.Handle([this](Net::ClientId) { SendLatestGameData(); });
  AddFundsServerRpc.Handle([this](Net::ClientId caller, int seat, int amount) {
    if (IsCallersSeat(caller, seat)) GameManager::instance->AddFundsOnServer(seat, amount);
  });
  SendPresetChatServerRpc.Handle([this](Net::ClientId caller, int seat, int index) {
    if (IsCallersSeat(caller, seat)) ReceivePresetChatClientRpc(seat, index);
  });
  SendTextChatServerRpc.Handle([this](Net::ClientId caller, int seat, const Net::Text512& text) {
    if (IsCallersSeat(caller, seat)) ReceiveTextChatClientRpc(seat, text);
  });
  AskServerRpc.Handle([](Net::ClientId, const std::string& time) {
    Log::Info("AskServerRpc server should get this {}", Net::Text64(time).str());
  });
}

void GameSession::SendLatestGameData() {
  if (GameManager::instance->game() == nullptr) return;
  // The snapshot comes through a callback, which is guarded by the session's lifetime because it
  // uses this.
  GameManager::instance->GetLatestGameData(lifetime().Guard([this](const std::string& snapshot) {
    SendLatestGameDataClientRpc(snapshot, GetAdditionalPlayersNotInCurrentGame());
  }));
}

// Always nobody: late joiners are seats of the engine, and so in the snapshot itself.
std::string GameSession::GetAdditionalPlayersNotInCurrentGame() { return R"({"playerStates":[]})"; }

int GameSession::CalculateTimerInServerGS(int time) {
  // Squares the time: 5 gives 25, and -3 gives 9. Multiplying as unsigned makes a large product
  // wrap round, where signed overflow would be undefined; with 32-bit integers 65536 gives 0.
  return static_cast<int>(static_cast<unsigned>(time) * static_cast<unsigned>(time));
}

}  // namespace Poker

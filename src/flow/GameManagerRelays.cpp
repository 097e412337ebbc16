// What the player does goes to the engine offline and to the table server online.
#include "flow/GameManager.h"
#include "flow/OnlineSide.h"
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/Saturating.h"

namespace Poker {

// The engine acts for whichever seat is in turn, so a tap that comes too late must not reach it.
bool GameManager::IsLocalTurnOnDevice() const { return _game && IsLocalPlayer(_game->currentTurnId()); }

// Online the tap is sent without a turn check on this side. Offline a tap out of turn is dropped
// silently, and the other betting actions follow the same pattern.
void GameManager::OnCalled() {
  if (GameUtils::isOnlineGame()) return online().OnCalled();
  if (IsLocalTurnOnDevice()) _game->OnCall();
}

void GameManager::OnChecked() {
  if (GameUtils::isOnlineGame()) return online().OnCheck();
  if (IsLocalTurnOnDevice()) _game->OnCheck();
}

void GameManager::OnRaised(float value) {
  // The float goes through 64 bits first, because converting a value beyond int's range straight
  // to int is undefined. The fraction is cut off: 150.75 becomes 150.
  const int total = Saturate(static_cast<std::int64_t>(value));
  if (GameUtils::isOnlineGame()) return online().OnRaised(total);
  if (IsLocalTurnOnDevice()) _game->OnRaise(total);
}

void GameManager::OnFolded() {
  if (GameUtils::isOnlineGame()) return online().OnFolded();
  if (IsLocalTurnOnDevice()) _game->OnFold();
}

void GameManager::RaiseAllIn() {
  if (GameUtils::isOnlineGame()) return online().OnAllIn();
  if (IsLocalTurnOnDevice()) _game->OnAllIn();
}

// The guess is 1 for high, -1 for low and 0 for a tie. It goes to the engine on this device,
// online too, with no turn check.
void GameManager::GuessHiLo(int guess) {
  if (_game) _game->GuessedHiLo(guess);
}

void GameManager::ForceStartTheMatch() { online().ForceStartGameByPlayer(); }

void GameManager::AddFundsFromWallet(int amount) {
  if (GameUtils::isOnlineGame()) return online().AddFunds(_localId, amount);
  if (_game) _game->AddFunds(_localId, amount);
}

void GameManager::AddFundsFromUI() {
  const int buyIn = GameUtils::tableRule.buyIn;
  // With a buy-in of 1000, a wallet of 1000 asks for 1000 and one of 999 asks for 0. The request
  // for 0 is still sent.
  AddFundsFromWallet(PlayerPreference::coins() >= buyIn ? buyIn : 0);
}

void GameManager::OnSendPresetChat(int presetChatId) {
  if (GameUtils::isOnlineGame()) online().SendPresetChat(_localId, presetChatId);
}

void GameManager::OnSendTextChat(const std::string& chatData) {
  if (GameUtils::isOnlineGame()) online().SendTextChat(_localId, chatData);
}

void GameManager::OnReceivedPresetChat(int playerId, int presetChatId) {
  const std::string text = GetChatPreset(presetChatId);
  // An unknown preset id yields an empty text and is dropped here, so no blank message appears.
  if (!text.empty()) OnReceivedTextChat(playerId, text);
}

void GameManager::OnReceivedTextChat(int playerId, const std::string& chatData) {
  // A viewer may chat as well, so the check is wider than the one for a seat.
  if (IsSeatOrViewer(playerId) && !IsLeaving()) onReceivedTextChat.Raise(playerId, chatData);
}

std::string GameManager::GetChatPreset(int presetChatId) {
  const AssetsCollection* assets = Facade::assetCollection();
  // A negative id turns into a huge unsigned index, so the single size check below refuses it
  // along with ids past the end.
  const auto index = static_cast<std::size_t>(presetChatId);
  return assets != nullptr && index < assets->chatPresets.size() ? assets->chatPresets[index] : "";
}

}  // namespace Poker

// What the table session carries between the server and the phones: its replicated variables and remote calls, in wire
// order (docs/wire-format.md). GameSession gives them their behaviour.
#pragma once

#include <array>
#include <string>
#include <tuple>

#include "foundation/GameModes.h"
#include "platform/net/RemoteCall.h"
#include "platform/net/Replicated.h"
#include "table/GameEvent.h"

namespace Poker {

namespace Core {

auto WireFields(Net::Is<GameEventRow> auto& row) {
  return std::tie(row.eventType, row.playerId, row.cardId, row.amount, row.oldHandAmount, row.newHandAmount,
                  row.oldBetAmount, row.newBetAmount, row.canCheck, row.canRaise, row.canCall, row.splitPot);
}

}  // namespace Core

// A player asks to be listed at the table.
struct JoinRequest {
  Net::Text64 playerID{};
  Net::ClientId clientID = 0;
  std::string playerName{};
  int guestAvatarIndex = 0;
  int seatId = Core::kNoSeat;  // A wish.
  std::string sessionId{};     // The player's session at the hosting vendor.
};

// A newcomer's seat, with the table as it stands for the newcomer to draw.
struct LatePlayerData {
  Net::Text64 playerId{};
  std::string data{};
  std::string playerName{};
  int guestAvatarIndex = 0;
  int seatId = Core::kNoSeat;
  std::string additonalPlayersNotInGame{};
};

// Tells the client of the account `target` who sits at seat `i`.
struct SeatNotice {
  int i = 0;
  int count = 0;
  Net::ClientId playerId = 0;
  std::string playerName{};
  int avatarId = 0;
  int handAmount = 0;
  Net::Text64 playerUgsId{};
  Net::Text512 target{};
};

auto WireFields(Net::Is<JoinRequest> auto& r) {
  return std::tie(r.playerID, r.clientID, r.playerName, r.guestAvatarIndex, r.seatId, r.sessionId);
}

auto WireFields(Net::Is<LatePlayerData> auto& r) {
  return std::tie(r.playerId, r.data, r.playerName, r.guestAvatarIndex, r.seatId, r.additonalPlayersNotInGame);
}

auto WireFields(Net::Is<SeatNotice> auto& r) {
  return std::tie(r.i, r.count, r.playerId, r.playerName, r.avatarId, r.handAmount, r.playerUgsId, r.target);
}

class SessionContract : public Net::NetworkObject {
  using Int = Net::Replicated<int>;
  using Flag = Net::Replicated<bool>;

 public:
  static constexpr const char* kTypeName = "GameSession";

  std::string_view typeName() const override { return kTypeName; }

  // The phones act on the first four and on `timerTicker`; otherwise their table follows the events and snapshots.
  Net::ReplicatedList<Net::Text64> players{*this};  // The accounts, in order of registration.
  Flag gameStarted{*this};
  Int shutdownTimer{*this};  // Seconds until a won private table closes.
  Int roundTimer{*this};     // Seconds left of the turn.
  std::array<Int, 5> communityCards{Int(*this), Int(*this), Int(*this), Int(*this), Int(*this)};
  Int roundNumber{*this};
  Int potAmount{*this};
  Int dealerId{*this};
  Int smallBlindId{*this};
  Int bigBlindId{*this};
  Int currentHighestBid{*this};
  Int currentPlayerId{*this};
  Flag canCheck{*this};
  Flag canRaise{*this};
  Flag canCall{*this};
  Int minHandRaise{*this};
  Int maxHandRaise{*this};
  Int timerTicker{*this};  // The heartbeat: one up every second.
  Int numberOfPlayers{*this};
  Net::Replicated<Net::Text64> potString{*this};

  Net::ServerCall<std::string /*playerId*/> InformServerAboutFailureServerRpc{*this};
  Net::ServerCall<JoinRequest> JoinedServerSuccessfullyServerRpc{*this};
  Net::ClientCall<LatePlayerData> SendDataToLatePlayerClientRpc{*this};
  Net::ServerCall<std::string /*playerID*/, Net::ClientId /*newClientID*/> RequestOwnershipServerRpc{*this};
  Net::ClientCall<> OtherPlayerDidntConnectClientRpc{*this};
  Net::ClientCall<std::string /*hostUserId*/, int /*playerObjectsCount*/> ToggleStartButtonClientRpc{*this};
  Net::ServerCall<> ForceStartPrivateGameServerRpc{*this};
  Net::ServerCall<std::string /*time*/> AskServerRpc{*this};
  Net::ClientCall<int /*count*/> StartGameClientRpc{*this};
  Net::ClientCall<int /*eventType*/> SendDummyGameEventDataClientRpc{*this};
  Net::ClientCall<> SendServerShutdownClientRpc{*this};
  Net::ClientCall<Core::GameEventRow> TriggerGameEventClientRpc{*this};
  Net::ClientCall<SeatNotice> AssignSeatToPlayersClientRpc{*this};
  Net::ServerCall<Net::Text64 /*playerId*/> OnRemoveCompletetlyServerRpc{*this};
  Net::ClientCall<int /*seatId*/, std::string /*hostUserId*/, int /*playersRemaining*/> SendPlayerLeftClientRpc{*this};
  Net::ClientCall<std::string /*seatList*/, RuleMode> StartGameWithDataClientRpc{*this};
  Net::ServerCall<int /*localId*/, int /*amount*/> AddFundsServerRpc{*this};
  Net::ClientCall<std::string /*gameData*/, std::string /*notInGame*/> SendLatestGameDataClientRpc{*this};
  Net::ServerCall<> FetchGameDataServerRpc{*this};
  Net::ServerCall<int /*seat*/, int /*index*/> SendPresetChatServerRpc{*this};
  Net::ClientCall<int /*seat*/, int /*index*/> ReceivePresetChatClientRpc{*this};
  Net::ServerCall<int /*seat*/, Net::Text512> SendTextChatServerRpc{*this};
  Net::ClientCall<int /*seat*/, Net::Text512> ReceiveTextChatClientRpc{*this};
};

}  // namespace Poker

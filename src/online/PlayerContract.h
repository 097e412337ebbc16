// What a player object carries between the server and the phones: its replicated variables and remote calls, in wire
// order (docs/wire-format.md). Network::Player gives them their behaviour.
#pragma once

#include <array>

#include "platform/net/RemoteCall.h"
#include "platform/net/Replicated.h"
#include "table/GameEvent.h"

namespace Poker::Network {

class PlayerContract : public Net::NetworkObject {
  using Int = Net::Replicated<int>;
  using Flag = Net::Replicated<bool>;
  using Text = Net::Replicated<Net::Text64>;

 public:
  static constexpr const char* kTypeName = "Player";
  static constexpr int kUnseatedStack = 500;

  std::string_view typeName() const override { return kTypeName; }

  // What the owning client says about itself when the object spawns.
  Int handCoins{*this, 0, Net::WriteRight::Owner};
  Flag isReadyForGame{*this, false, Net::WriteRight::Owner};
  Text playerId{*this, {}, Net::WriteRight::Owner};  // The account.

  // The seat, as the server keeps it.
  Text playerName{*this};
  Int playerAvatarId{*this};
  Flag isActive{*this, true};
  Int handAmount{*this, kUnseatedStack};
  Int betAmount{*this};
  Int seatId{*this, Core::kNoSeat};
  Flag folded{*this};
  Flag allIn{*this};
  std::array<Int, 4> cards{Int(*this), Int(*this), Int(*this), Int(*this)};

  Net::ServerCall<int /*time*/> AskForTimeServerRpc{*this, Net::CallRight::Owner};
  Net::ClientCall<int /*time*/> SendTimeBackToClientClientRpc{*this};
  Net::ServerCall<> OnCalledServerRpc{*this, Net::CallRight::Owner};
  Net::ServerCall<> OnCheckServerRpc{*this, Net::CallRight::Owner};
  Net::ServerCall<int /*newTotalBet*/> OnRasiedServerRpc{*this, Net::CallRight::Owner};
  Net::ServerCall<> OnFoldedServerRpc{*this, Net::CallRight::Owner};
  Net::ServerCall<> OnAllInServerRpc{*this, Net::CallRight::Owner};
};

}  // namespace Poker::Network

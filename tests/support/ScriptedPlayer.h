// A client of a table server with no game behind it: it speaks the session's contract as a script tells it to, and
// writes down what it hears. Any number of them can share a process with the real server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/GameInfo.h"
#include "online/PlayerContract.h"
#include "online/SessionContract.h"
#include "platform/net/NetworkManager.h"
#include "table/GameRecords.h"
#include "table/PlayerDetail.h"

namespace Poker::Testing {

// By default, what the game itself does.
struct PlayerScript {
  GameInfo info{};
  std::optional<std::string> rawPayload{};  // Sent in place of `info`.
  std::uint8_t device = 0;                  // Decides the secret.
  bool announces = true;
  bool getsReady = true;
  bool registers = true;
  int seatWish = Core::kNoSeat;
  std::string sessionId{};
};

class ScriptedPlayer {
 public:
  enum class Style { Idle, Passive, AllIn, Folding };

  struct Departure {
    int seatId = 0;
    std::string hostUserId;
    int playersRemaining = 0;
    bool operator==(const Departure&) const = default;
  };

  // Connects at once.
  ScriptedPlayer(std::uint16_t port, PlayerScript script);

  const std::string& account() const { return _script.info.userID; }
  bool isConnected() const { return network.isConnectedClient(); }
  const std::string& refusal() const { return network.disconnectReason(); }
  SessionContract& session() const { return *_session.get(); }
  // The player object that it owns, if any.
  Network::PlayerContract* own() const;
  // The player object that announced that account, if any.
  Network::PlayerContract* PlayerOf(const std::string& playerId) const;
  int seat() const { return own()->seatId.value(); }
  int Count(Core::GameEvent event) const;

  void Register();
  void Leave() const { session().OnRemoveCompletetlyServerRpc(Net::Text64(account())); }

  Net::NetworkManager network;
  Style style = Style::Idle;

  std::optional<Core::GameEventRow> turn;  // Its own, until that ends.
  std::vector<Core::GameEventRow> rows;
  std::vector<std::vector<Core::PlayerDetail>> seatLists;
  std::vector<LatePlayerData> newcomers;
  std::vector<Core::GameData> snapshots;
  std::vector<Departure> departures;
  std::vector<std::string> chat;  // "seat:text" or "seat#preset".
  std::string host;
  bool wasToldNobodyCame = false;
  bool wasToldOfShutdown = false;

 private:
  void Listen(SessionContract& session);
  void OnRow(const Core::GameEventRow& row);
  void Act();
  void Play();

  PlayerScript _script;
  Handle<SessionContract> _session;
  std::vector<Handle<Network::PlayerContract>> _players;
  bool _hasJoined = false;
  Subscription _eachFrame;
};

}  // namespace Poker::Testing

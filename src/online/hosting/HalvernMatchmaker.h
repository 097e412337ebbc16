// Puts the player on a table server: picks a ready deployment whose tag fits, waits for one that is deploying, or
// deploys a new one, and then starts the network controller's client. It outlives scene loads.
#pragma once

#include <functional>
#include <string>

#include "foundation/GameModes.h"
#include "platform/runtime/Component.h"

namespace Poker {

class HalvernMatchmaker final : public Singleton<HalvernMatchmaker> {
 public:
  // How the search for a server goes. A first true may be followed by another result. Either callback may be empty.
  using FoundCallback = std::function<void(bool success)>;
  // Whether the connection is under way, and the server's room text.
  using ConnectedCallback = std::function<void(bool connected, const std::string& roomText)>;

  void JoinOnlineRandom(int smallBlind, RuleMode ruleMode, FoundCallback onJoinedOnlineRoom,
                        ConnectedCallback onConnectedToServer);
  void CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode, FoundCallback onCreatedRoom,
                  ConnectedCallback onConnectedToServer);
  void JoinRoom(const std::string& roomCode, FoundCallback onJoinedRoom, ConnectedCallback onConnectedToServer);

  // Cancels the wait for deploying servers.
  void Disconnect();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  CancellationSource _cancellationToken;
};

}  // namespace Poker

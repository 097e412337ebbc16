// Puts the player on a table server: picks a ready deployment whose tag fits, waits for one that is deploying, or
// deploys a new one, and then starts the network controller's client. It outlives scene loads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameModes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace Poker {

struct Deployment;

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

  // Gives up the search at whatever step it is. One that waits for deploying servers reports false.
  void Disconnect();

  // The host's first address; nothing when it is unknown. Blocks.
  static std::optional<std::string> DoNslookup(const std::string& hostName);

 private:
  struct Search {
    bool isPrivate = false;
    std::string roomCode{};
    int smallBlind = 0;
    RuleMode ruleMode = RuleMode::None;
    FoundCallback onFound{};
    ConnectedCallback onConnected{};
  };

  void OnCreate() override;
  void OnDestroy() override { Disconnect(); }
  void OnApplicationQuit() override { Disconnect(); }

  Task FindOrCreateDeployment(Search search);
  bool CheckAndHandleReadyServer(const Search& search, const Deployment& server);
  void HandleNoReadyOrDeployingServerFound(const Search& search);
  Async<bool> PollForDeployingServers(Search search, std::vector<std::string> requestIds);
  void HandleReadyServer(const Search& search, const Deployment& server);
  void CreateARoom(const Search& search);
  void CreateAOnlineRoom(const Search& search);
  void Connect(const std::string& requestId, const std::string& link, const std::string& roomText,
               const ConnectedCallback& onConnected, const std::function<void()>& onUnreachable);

  CancellationSource _cancellationToken;
  FoundCallback _onWaitCancelled;  // Set while deploying servers are waited for.
};

}  // namespace Poker

// A phone's gateway to the hosting vendor: deploys a table server and waits until it is ready, and opens and closes the
// player's hosting session on it. One deployment is followed at a time. It outlives scene loads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/GameModes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace Poker {

class EdgegapServerManager final : public Singleton<EdgegapServerManager> {
 public:
  // What a deployment's tag says: "4821#50#1" is a private room, "online@3907#5#0" a random table.
  struct Table {
    // A room code with an "@" is split there into `roomCode` and `onlineRoomCode`.
    Table(std::string_view roomCode, int smallBlind, RuleMode ruleMode);
    // Nothing for a text that is no tag.
    static std::optional<Table> FromTag(std::string_view tag);
    std::string ToString() const;

    std::string roomCode;  // "online" for a random table.
    int smallBlind = 0;
    RuleMode ruleMode = RuleMode::None;
    std::string onlineRoomCode;  // A random table's digits.
  };

  // `link` is the ready server's "host:port", or else what went wrong.
  using DeploymentCallback = std::function<void(bool success, const std::string& requestId, const std::string& link,
                                                const std::string& roomCode)>;
  using AnswerCallback = std::function<void(bool success, const std::string& body)>;

  // Deploy a server and poll it once a second until it is ready or has failed.
  void CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode, DeploymentCallback callback);
  void CreateOnlineRoom(int smallBlind, RuleMode ruleMode, DeploymentCallback callback);

  // One request each. When no answer comes, the player is told so and leaves the table; the callback is not called.
  Task Deploy(std::string roomCode, int smallBlind, RuleMode ruleMode, AnswerCallback callback);
  Task CheckDeploymentStatus(std::string requestId, AnswerCallback callback);
  // Waits a second, asks once, and reports the status text.
  Task PollForServerStatus(std::string requestId, AnswerCallback callback);

  // A session that is opened only after OnCancelToken is closed again.
  Task CreateSession(std::string requestId);
  Task DeleteSession();
  // Empty while there is none.
  const std::string& sessionId() const { return _sessionId; }

  // Stops the polling and forgets who waits for it. Answers still under way are dropped.
  void OnCancelToken();
  void Disconnected() { _callback = nullptr; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { OnDestroy(); }

  Task CloseLeftoverSession(std::string id);
  void SetSessionId(const std::string& id);
  void OnDeployed(bool success, const std::string& body);
  void PollForServerStatus();
  void OnStatus(bool success, const std::string& body);
  void Report(bool success, const std::string& requestId, const std::string& link, const std::string& roomCode);
  Task Ask(std::string method, std::string path, std::string body, AnswerCallback callback);

  CancellationSource _cancelToken;
  DeploymentCallback _callback;
  std::string _requestid;
  std::string _sessionId;
  std::string _leftoverSessionId;  // Until the host has closed it.
};

}  // namespace Poker

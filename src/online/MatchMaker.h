// The lobby's match maker. Online play uses only `onFailedToLoadGame` and ResetFlags; the rest is a ticket-based way
// of joining that nothing calls (tables are found by HalvernMatchmaker).
#pragma once

#include <string>

#include "platform/net/Ids.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace Poker {

class NetworkController;

namespace Net {
struct ApprovalRequest;
struct ApprovalResponse;
}  // namespace Net

class MatchMaker final : public Component {
 public:
  explicit MatchMaker(NetworkController& controller) : _controller(controller) {}

  // The table could not be joined; carries what to tell the player.
  static inline Event<const std::string&> onFailedToLoadGame;

  void ResetFlags();

  void ListenToEvents();
  // Approves everybody; a listed account gets no new player object.
  Net::ApprovalResponse ApprovalCheck(const Net::ApprovalRequest& request) const;
  // Signs in to the game services as this device.
  void InitClient();
  void CancelTicket();

  const std::string& playerMatchMakerID() const { return _playerMatchMakerID; }
  bool gotAssignment() const { return _gotAssignment; }
  bool cancelSearch() const { return _cancelSearch; }

  bool alreadySetTheIpAndPort = false;

 private:
  void OnDisable() override { _networkEvents.Clear(); }
  void OnApplicationQuit() override { _gotAssignment = true; }

  void OnServerStarted();
  void OnClientConnectedCallback(Net::ClientId clientID);
  void OnClientDisconnectCallback(Net::ClientId clientID);
  Task ReconnectionRoutine();

  NetworkController& _controller;
  std::string _ticketID;
  std::string _playerMatchMakerID;
  bool _gotAssignment = false;
  bool _cancelSearch = false;
  Subscriptions _networkEvents;
};

}  // namespace Poker

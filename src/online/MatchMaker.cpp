/*
 * Handles the match maker's network events, answers its approval requests and keeps the state of a
 * search. After ListenToEvents, a connection lost on a client leads from
 * OnClientDisconnectCallback to ReconnectionRoutine, which waits for the network and then signs in
 * again through InitClient. InitClient works through the private lobby controller and keeps the
 * account id it obtains. The mark left by CancelTicket stays until ResetFlags.
 */
#include "online/MatchMaker.h"

#include "foundation/JSONHelper.h"
#include "online/NetworkController.h"
#include "online/PrivateLobbyController.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Log.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr Seconds kReachabilityInterval = 3s;

}  // namespace

void MatchMaker::ResetFlags() {
  _gotAssignment = false;
  _cancelSearch = false;
  _ticketID.clear();
}

void MatchMaker::ListenToEvents() {
  Net::NetworkManager& network = _controller.networkManager();
  // Dropping the earlier subscriptions first keeps a second call from running each handler twice
  // per event.
  _networkEvents.Clear();
  _networkEvents += network.onServerStarted.Subscribe(this, &MatchMaker::OnServerStarted);
  _networkEvents += network.onClientDisconnected.Subscribe(this, &MatchMaker::OnClientDisconnectCallback);
  _networkEvents += network.onClientConnected.Subscribe(this, &MatchMaker::OnClientConnectedCallback);
}

void MatchMaker::OnServerStarted() { Log::Info("OnServerStarted"); }

void MatchMaker::OnClientConnectedCallback(Net::ClientId clientID) {
  Log::Info("OnClientConnectedCallback {} {}", clientID, _controller.networkManager().isServer());
}

void MatchMaker::OnClientDisconnectCallback(Net::ClientId clientID) {
  Log::Info("OnClientDisconnectCallback {}", clientID);
  Net::NetworkManager& network = _controller.networkManager();
  // On a server this event means that one client left, which is no reason to reconnect.
  if (network.isServer()) return;
  if (!network.disconnectReason().empty()) Log::Info("Approval Declined Reason: {}", network.disconnectReason());
  Log::Info("StartReconnection ");
  ReconnectionRoutine();
}

Task MatchMaker::ReconnectionRoutine() {
  // The wait comes before the test, so even with the network up the sign-in starts no sooner than
  // 3 seconds after the loss.
  do {
    co_await Delay(kReachabilityInterval);
  } while (!Net::IsNetworkReachable());
  InitClient();
}

Net::ApprovalResponse MatchMaker::ApprovalCheck(const Net::ApprovalRequest& request) const {
  const auto info =
      JSONHelper::TryDeSerializeJSON<GameInfo>(std::string(request.payload.begin(), request.payload.end()));
  Log::Info("ConnectedClients {} clientId {} connectionData {}", _controller.guests().size(), request.clientId,
            info ? info->userID : "");
  const GameSession* session = _controller.gameSession();
  // A payload that does not parse, or a session not yet there, counts as not listed, so such a
  // client gets a new player object.
  const bool isListed = info && session != nullptr && session->IsListed(info->userID);
  if (isListed) Log::Info("Has the playerID already");
  return {.approved = true, .createPlayerObject = !isListed};
}

void MatchMaker::InitClient() {
  Log::Info("InitClient");
  PrivateLobbyController& lobby = _controller.privateLobbyController();
  lobby.Init(lifetime().Guard([this, &lobby](bool success) {
    if (success) _playerMatchMakerID = lobby.accountID();
  }));
}

void MatchMaker::CancelTicket() {
  Log::Info("CancelTicket: {}", _ticketID);
  if (_ticketID.empty()) return;
  Log::Info("CancelTicket");
  DialogBox::HideLoadingScreenWithoutCallback();
  _cancelSearch = true;
}

}  // namespace Poker

/*
 * Passes the game flow's requests for online play on to the matchmakers. Joining and creating go
 * straight to HalvernMatchmaker, which takes over the callbacks. Cancelling stops that search,
 * runs the base class's own cancelling and then releases the hosting session, while a ticket is
 * deleted through a separate call.
 */
#include "online/hosting/MatchmakingFront.h"

#include "online/hosting/EdgegapMatchmaker.h"
#include "online/hosting/EdgegapServerManager.h"
#include "online/hosting/HalvernMatchmaker.h"

namespace Poker {

void MatchmakingFront::JoinOnlineRandom(int smallBlind, RuleMode ruleMode, FoundCallback onJoinedOnlineRoom,
                                        ConnectedCallback onConnectedToServer) {
  HalvernMatchmaker::instance->JoinOnlineRandom(smallBlind, ruleMode, std::move(onJoinedOnlineRoom),
                                                std::move(onConnectedToServer));
}

void MatchmakingFront::CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode,
                                  FoundCallback onCreatedRoom, ConnectedCallback onConnectedToServer) {
  HalvernMatchmaker::instance->CreateRoom(roomCode, smallBlind, ruleMode, std::move(onCreatedRoom),
                                          std::move(onConnectedToServer));
}

void MatchmakingFront::JoinRoom(const std::string& roomCode, FoundCallback onJoinedRoom,
                                ConnectedCallback onConnectedToServer) {
  HalvernMatchmaker::instance->JoinRoom(roomCode, std::move(onJoinedRoom), std::move(onConnectedToServer));
}

// Unlike the joins, which need HalvernMatchmaker to exist, this checks both singletons and can run
// when either is absent. The session's deletion is asked for before the token is cancelled.
void MatchmakingFront::CancelMatchmaking() {
  if (HalvernMatchmaker::instance != nullptr) HalvernMatchmaker::instance->Disconnect();
  OnlineFront::CancelMatchmaking();
  if (EdgegapServerManager* const hosting = EdgegapServerManager::instance) {
    hosting->DeleteSession();
    hosting->OnCancelToken();
  }
}

void MatchmakingFront::OnDeleteTicket() { _edgegapMatchmaker.OnDeleteTicket(); }

}  // namespace Poker

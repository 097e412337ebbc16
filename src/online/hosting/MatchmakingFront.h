// A phone's online play as the game flow controller sees it: an OnlineFront that also finds tables, and gives back
// what it holds at the hosting vendor when the player leaves.
#pragma once

#include "online/OnlineFront.h"

namespace Poker {

class EdgegapMatchmaker;

// HalvernMatchmaker and EdgegapServerManager must exist.
class MatchmakingFront final : public OnlineFront {
 public:
  MatchmakingFront(NetworkController& controller, EdgegapMatchmaker& edgegapMatchmaker)
      : OnlineFront(controller), _edgegapMatchmaker(edgegapMatchmaker) {}

  void JoinOnlineRandom(int smallBlind, RuleMode ruleMode, FoundCallback onJoinedOnlineRoom,
                        ConnectedCallback onConnectedToServer) override;
  void CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode, FoundCallback onCreatedRoom,
                  ConnectedCallback onConnectedToServer) override;
  void JoinRoom(const std::string& roomCode, FoundCallback onJoinedRoom,
                ConnectedCallback onConnectedToServer) override;
  void CancelMatchmaking() override;
  void OnDeleteTicket() override;

 private:
  EdgegapMatchmaker& _edgegapMatchmaker;
};

}  // namespace Poker

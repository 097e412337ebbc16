// Online play as the game flow controller sees it: passes each request on to the network controller, the session or
// the local player object, whichever exist at that moment. It finds no tables, which suits a table server; a phone
// uses MatchmakingFront.
#pragma once

#include "flow/OnlineSide.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace Poker {

class NetworkController;

// Hands itself to the game flow controller, which must exist by then.
class OnlineFront : public Component, public OnlineSide {
 public:
  explicit OnlineFront(NetworkController& controller) : _controller(controller) {}

  void JoinOnlineRandom(int smallBlind, RuleMode ruleMode, FoundCallback onJoinedOnlineRoom,
                        ConnectedCallback onConnectedToServer) override;
  void CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode, FoundCallback onCreatedRoom,
                  ConnectedCallback onConnectedToServer) override;
  void JoinRoom(const std::string& roomCode, FoundCallback onJoinedRoom,
                ConnectedCallback onConnectedToServer) override;
  void ResetManualDisconnectionFlag() override;

  void DisconnectingManually() override;
  void CancelMatchmaking() override;
  void RemoveCompletely() override;
  void OnDeleteTicket() override {}
  void Disconnect() override;

  bool isReconnecting() const override;
  void setIsReconnecting(bool isReconnecting) override;
  bool IfGameAlreadyStarted() const override;
  void OnCalled() override;
  void OnCheck() override;
  void OnRaised(int amt) override;
  void OnFolded() override;
  void OnAllIn() override;
  void AddFunds(int localId, int amount) override;
  void SendPresetChat(int playerId, int index) override;
  void SendTextChat(int playerId, const std::string& chatData) override;
  void ForceStartGameByPlayer() override;
  void GetLatestState() override;

  void GetActivePlayers(PlayersCallback callback) override;
  std::vector<AIPlayerProfile> fakePlayers() const override;
  void OnStartGame(const std::vector<Core::PlayerDetail>& playerList, RuleMode ruleMode) override;
  void RaiseGameEvent(const Core::GameEventRow& row) override;
  void TimerTicked(std::uint8_t timer) override;
  void RestartTheGameOnServer() override;
  void ShutdownServerImmediately() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  NetworkController& _controller;
  Subscription _onBuyInChanged;
};

}  // namespace Poker

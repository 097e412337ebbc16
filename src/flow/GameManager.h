// The hub between the screens, the table engine and the network. It sets tables up and owns the engine, turns the
// engine's rows into table events, lets the wallet follow the local seat, and takes the player's actions to wherever
// the game runs. The same class serves an offline table, an online client (whose engine only mirrors the phase) and a
// table server.
//
// Whatever comes from the network is checked here before it reaches a screen or the wallet, and dropped when it could
// not have come from a table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flow/SeatList.h"
#include "flow/TableEvents.h"
#include "foundation/DateTime.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Timer.h"
#include "table/Game.h"

namespace Poker {

class AppShell;
class OnlineSide;
struct OnlinePlayer;

class GameManager final : public Singleton<GameManager>, public TableEvents {
 public:
  using PlayerDetail = Core::PlayerDetail;
  using TextCallback = std::function<void(const std::string&)>;

  // Each stays alive for as long as it is set. Offline tables need no online side.
  void SetAppShell(AppShell* shell) { _shell = shell; }
  void SetOnlineSide(OnlineSide* online) { _online = online; }

  // Null between tables.
  Core::Game* game() const { return _game.get(); }
  // -1 while unknown, 6 for a viewer.
  int localId() const { return _localId; }
  bool isViewMode() const { return _visit.isViewMode; }
  // The client joined the hand in play after it had begun.
  bool onJoinedLateFlag() const { return _seating.onJoinedLateFlag; }
  // There is a table session, and its game has started.
  bool HasSessionStarted() const;
  const SeatList& playingIds() const { return _playingIds; }

  bool IsLocalPlayer(int playerId) const;
  // The seat's place on screen.
  int GetRelativeLocalId(int playerId) const { return RelativeSeat(playerId, _localId); }
  static std::string GetSetTypeInString(int type);

  // The time service's clock time, or the device's when the service fails.
  Task GetNetworkTime(std::function<void(DateTime)> callback);

  // ---- Starting a table (GameManagerStart.cpp)

  // The local player takes seat 0, and the computer players of `playerList` the others.
  void StartOfflineMode(int numberOfPlayers, RuleMode rule, int buyIn, int smallBlind, const PlayerDetail& localPlayer,
                        const std::vector<PlayerDetail>& playerList);
  void PlayOnlineRandom(int smallBlind, int buyInAmount, RuleMode ruleMode);
  void CreateOnlinePrivate(int smallBlind, int buyInAmount, RuleMode ruleMode);
  void JoinOnlinePrivate(const std::string& roomCode);
  // Makes the engine. Offline and on a table server it also seats the players, and deals a second later.
  void InitGame(int count, const PlayerDetail& localPlayer = {}, const std::vector<PlayerDetail>& aiPlayers = {});
  // Calls off a deal that is pending.
  void StopTheCheck() { _delayChecks.Stop(); }
  // Offers the private room's start button to its host, once a second player is present.
  void ToggleStartButton(const std::string& hostUserId, int count);
  void OnPlayHiLo();

  // ---- What the player does, and the chat (GameManagerRelays.cpp)

  void OnCalled();
  void OnChecked();
  // `value` is the new total bet.
  void OnRaised(float value);
  void OnFolded();
  void RaiseAllIn();
  void OnGuessedHigh() { GuessHiLo(1); }
  void OnGuessedLow() { GuessHiLo(-1); }
  void OnGuessedTie() { GuessHiLo(0); }
  void ForceStartTheMatch();

  // Chips for the local seat. The wallet pays for them as they are bet, not now.
  void AddFundsFromWallet(int amount);
  // A buy-in's worth, if the wallet holds that much.
  void AddFundsFromUI();

  // Offline there is nobody to send to.
  void OnSendPresetChat(int presetChatId);
  void OnSendTextChat(const std::string& chatData);
  void OnReceivedPresetChat(int playerId, int presetChatId);
  void OnReceivedTextChat(int playerId, const std::string& chatData);
  // Empty when there is no such preset.
  static std::string GetChatPreset(int presetChatId);

  // ---- What the table reports (GameManagerBridge.cpp, GameManagerResults.cpp)

  // Takes every row of the engine, or on a client of the table server. A server passes it on to its clients.
  void GameEventCallbacks(Core::GameEventRow row);
  void OnTimerChange(int playerId, std::uint8_t timer);
  void OnShutdownTimerChange(int newValue);
  // The local seat's stack in the final stacks of a hand; the buy-in when it is not among them.
  int GetLocalPlayerFunds(std::string_view data) const;

  // ---- A client's seats (GameManagerSeats.cpp). Seats learnt before the local one wait for it.

  // `id` is the seat plus one, so 7 makes the client a viewer.
  void AssignLocalSeat(int id);
  void AssignLocalSeat(int id, int count, const std::string& playerName, int avatarId, int handAmount,
                       const std::string& ugsID, bool fromServer);
  void ForceAssignLocalSeat(int id, int count, const std::string& playerName, int avatarId, int handAmount,
                            const std::string& ugsID);
  // After a late join: shows the local player waiting for the next hand.
  void AssignLocalSeatTemporary(int id, int count, const std::string& playerName, int avatarId, int handAmount,
                                const std::string& ugsID, bool fromServer);
  void AssignRemoteSeat(int id, const std::string& playerName, int avatarId, int handAmount, const std::string& ugsID);
  void AssignRemoteSeatAsInactive(int id, const std::string& playerName, int avatarId, int handAmount,
                                  const std::string& ugsID);
  void RemovePlayerId(int seatId, const std::string& ugsID);
  void OnPlayerLeft(int seatId, const std::string& hostUserId, int playersRemaining);
  // The server's seat list for the next hand. A seat's number is its place in the list.
  void OnRemoteStartGame(const std::vector<PlayerDetail>& playerList, RuleMode ruleMode);
  void ResetLocalId();
  // Empties every seat widget.
  void ResetPlayers();

  // ---- Leaving, joining late and coming back (GameManagerLeave.cpp)

  // Leaves the table, whatever state it is in. The screens stay as they are.
  void OnManualDisconnect();
  void OnCheckEligibilityForBuyIn(int buyIn);
  void OtherPlayerDidntConnect();
  void OnServerShutdown();
  void OnHostDisconnectedFromGame();

  void JoinedLate();
  void ReconnectingStatus(bool status);
  // Ends a reconnection and redraws the table. A snapshot that cannot be read sends the player away.
  void ParseLatestGameData(std::string_view gameData, std::string_view notInGameData);
  void ResetFlagForReconnection();

  // ---- The table server (GameManagerServer.cpp)

  // An engine without players, so that seats can be given out before the game starts.
  void CreateTemporaryGame();
  // Ignores a top-up that the rules do not allow.
  void AddFundsOnServer(int localId, int amount);
  void GetLatestGameData(TextCallback data);
  int GetPlayerCount() const;
  // The account's seat in the engine, or -1.
  int FindSeatId(std::string_view playerId) const;
  // Drops the seat from the engine; the hand goes on.
  void LeftTheGame(int seatId);

  // ---- Debugging aids (GameManagerDebug.cpp)

  static void CheckSimulation();
  void TestReconnection();
  void GetLatestState();
  // Try the hosting API's tag update on the deployment named in the settings.
  static void TestChangingTags();
  static void SendPatchRequest();
  Task WebPatchRequestAsync(TextCallback onPatchRequestError, TextCallback onPatchRequestSuccess);
  static void OnPatchRequestSuccess(const std::string& value);
  static void OnPatchRequestError(const std::string& value);

 private:
  // From a game's start to its first deal, while the screens show the seats.
  static constexpr std::chrono::seconds kDealDelay{1};

  // What is forgotten on leaving a table.
  struct Visit {
    bool isViewMode = false;
    bool subscribeOnlyOnceForStartGame = false;  // The host's start button is wired.
    bool gameIsInPause = false;                  // A won Sit-and-Go waits for its end.
    bool alreadyShowedOnlyPlayerDialog = false;
    bool alreadyCutCoins = false;  // The Sit-and-Go buy-in is paid.
    bool sitAndGoGotOver = false;  // From now on a win is a prize.
    PrizeTable sitAndGoWinners;
  };

  // What is forgotten with the local seat.
  struct Seating {
    bool isLocalPlayerOutOfFunds = false;
    bool onJoinedLateFlag = false;
    bool onStartGameWasCalled = false;
    bool alreadyShowedDialog = false;  // The Sit-and-Go prizes have been announced.
  };

  // GameManager.cpp
  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  AppShell& shell() const;
  OnlineSide& online() const;
  static bool IsOnlineClient();
  static bool IsTableServer();
  bool IsReconnecting() const;
  // The connection outlives a leave for a moment, and what still arrives over it belongs to no table.
  bool IsLeaving() const { return _finalDisconnect.isRunning(); }
  void CreateGame(int numberOfPlayers);
  void AlertAndLeave(const std::string& message);

  // GameManagerStart.cpp
  void BeginTable(GameMode mode, TableRule rule);
  std::function<void(bool)> OnTableFound(Event<bool, const std::string&>& result, std::string success,
                                         std::string failure);
  void StartOnDevice(const std::vector<PlayerDetail>& seats);
  void AnnouncePrizes(int entrants);
  void PayBuyIn();

  // GameManagerRelays.cpp
  bool IsLocalTurnOnDevice() const;
  void GuessHiLo(int guess);

  // GameManagerBridge.cpp
  void Dispatch(Core::GameEventRow& row);
  void AssignDealer(int playerId);
  void PlaceBet(const Event<const PlacedBet&>& event, const Core::GameEventRow& row);
  void SetTurn(Core::GameEventRow& row);
  static void FinishedRound(const Core::GameEventRow& row);
  void OpenCommunityCard(const Core::GameEventRow& row);
  void CountDown(int secondsLeft) const;
  void NewGame();
  void LeftGame(int playerId, const std::string& ugsID);

  // GameManagerResults.cpp
  void CollectWin(const Core::GameEventRow& row);
  int TakeOwnChips(int playerId, int amount);
  void BeginPrizes();
  void AwardPrize(Core::GameEventRow& row);
  void DeclareWinner(int playerId, int amount);
  void GameOver(std::string_view finalStacks);
  void OutOfFunds(int playerId);
  void AddFunds(const Core::GameEventRow& row);
  void AdjustFunds(int playerId, int shortfall);
  void TableWinner(const Core::GameEventRow& row);

  // GameManagerSeats.cpp
  void RemoteStartedGame(const std::vector<PlayerDetail>& playerList, RuleMode ruleMode);
  SeatEntry EntryAt(int id, const std::string& playerName, int avatarId, int handAmount,
                    const std::string& ugsID) const;
  bool TakeLocalSeat(int id);
  void SeatRemotePlayer(const SeatEntry& entry, bool active);
  void AnnounceLocalSeat(const SeatEntry& entry, bool gameStarted);
  void AnnounceWaitingSeats();
  bool IsLocalAccount(const std::string& ugsID) const;

  // GameManagerLeave.cpp
  void FinishLeaving();
  void SendAway(const std::string& message);
  void SendAwayForWantOfCoins() { SendAway("You don't have enough Coins."); }
  void ShowDialogOnServerShutdown();
  void RedrawUI(const Core::GameData& data);

  // GameManagerServer.cpp
  void RefreshPlayerList();
  void RestartOnServer();
  using SeatListBuilder = std::vector<PlayerDetail> (GameManager::*)(const std::vector<OnlinePlayer>&) const;
  void SeatOnlinePlayers(SeatListBuilder buildSeatList);
  void DealOnServer(const std::vector<PlayerDetail>& seats);
  std::vector<PlayerDetail> FirstSeatList(const std::vector<OnlinePlayer>& players) const;
  std::vector<PlayerDetail> NextSeatList(const std::vector<OnlinePlayer>& players) const;

  AppShell* _shell = nullptr;
  OnlineSide* _online = nullptr;
  std::unique_ptr<Core::Game> _game;
  Subscription _timerTicks;

  int _localId = Core::kNoSeat;
  SeatList _playingIds;
  Visit _visit;
  Seating _seating;
  bool _onBlankScreenOn = false;  // The app is in the background.

  // The hand in play.
  std::vector<int> _cardsAlreadyOpen;
  std::vector<Core::GameEventRow> _allWinners;  // Each seat's wins summed, until the last pot is paid.
  std::map<int, int> _chipsPutIn;               // By seat.

  Timer _delayChecks;  // The pending deal.
  Timer _finalDisconnect;
  Timer _blankScreenEnd;
  // Reset whenever a table is left or begun: no delayed step or late answer of one table may reach the next.
  CancellationSource _table;
};

}  // namespace Poker

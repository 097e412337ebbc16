// The client's one link to the player backend. It signs the player in, mirrors the name and the coins there
// (UGSManager.cpp), holds the remote configuration (UGSManagerConfig.cpp), and keeps the cloud keys and the
// statistics (UGSManagerCloud.cpp). What needs the backend does nothing while the player is not signed in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/Backend.h"
#include "services/PlayerStatsData.h"

namespace Poker {

class IAPController;
class PushNotificationController;

class UGSManager : public Singleton<UGSManager> {
 public:
  using LoginCallback = std::function<void(bool success, const std::string& accountID, int coins)>;
  using ResultCallback = std::function<void(bool success)>;
  // The keys that exist, with their texts; no table at all when the player is not signed in.
  using CloudData = std::optional<std::map<std::string, std::string>>;
  using CloudCallback = std::function<void(const CloudData& data)>;

  UGSManager(Sdk::Backend& backend, IAPController& iapController,
             PushNotificationController& pushNotificationController);

  // The session.

  // `onLoginComplete` tells that the player is known and `onFetchDataComplete` that the remote configuration is in.
  // They come in either order.
  Task Login(LoginCallback onLoginComplete, ResultCallback onFetchDataComplete);
  void SignOut(std::function<void()> onSignedOut);
  // When the deletion fails the loading overlay goes, nothing else changes and `onComplete` is not called.
  void DeleteAccount(std::function<void()> onComplete);

  bool IsSignedIn() const { return _isSignedIn; }
  const std::string& accountID() const { return _accountID; }
  IAPController* iapController() const { return &_iapController; }

  // Answers (empty, -1) when the profile holds no name and avatar.
  void GetPlayerDetail(std::function<void(const std::string& name, int avatarIndex)> callback,
                       std::function<void()> onFailure = {});
  void SetPlayerDetail(const std::string& playerName, int guestAvatarId);
  static std::string GetRandomPlayerName();
  // Friends are not supported: answers false at once.
  static void AddFriendAsync(const std::string& id, const ResultCallback& callback);

  // The coins.

  static int coins();
  // Answers with the local coins when the backend cannot be read.
  void GetFunds(const std::string& currencyId, std::function<void(int64_t balance)> callback);
  // -1 when not signed in.
  Async<int64_t> GetFundsAsync(const std::string& currencyId);
  void UpdateFunds(const std::string& currencyId);
  static void AddDebugCoins();
  static void SubtractDebugCoins();

  // The remote configuration.

  bool fetchedGameConfig() const { return _fetchedGameConfig; }
  void FetchGameConfig(ResultCallback callback);
  // The fetched value, or else the built-in default, or else null. A value of the wrong shape counts as missing.
  Json GetConfigData(const std::string& key) const;
  // The same as text: a string without its quotes, anything else as JSON, and empty for null.
  std::string GetConfigText(const std::string& key) const;
  // The same as a whole number; 0 when its text is not one.
  int GetConfigNumber(const std::string& key) const;
  // Null when the configuration, the key or the element is missing.
  Json GetConfigDataFromArray(const std::string& key, int index) const;

  // Cloud keys. A load that fails never answers.

  void PushData(const std::string& key, const std::string& value);
  void GetDataForKey(const std::string& key, CloudCallback callback);
  void GetDataForKeys(std::vector<std::string> keys, CloudCallback callback);
  void GetData(CloudCallback callback);

  // Statistics.

  void OnPlayedGameStat();
  void OnPotWon(int amount);
  void OnFundsInWalletChanged(int currentWalletFunds);
  void SavePlayerStats();
  void GetPlayerStats(std::function<void(bool success, const PlayerStatsData& stats)> callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Async<bool> InitializeCore();
  Task ContinueToLogin(LoginCallback onLoginComplete, ResultCallback onFetchDataComplete);
  void OnSignInFailed(const Sdk::BackendError& error);
  void OnSignInComplete(const std::string& playerId);
  void OnPlayerDetail(std::string name, int avatarID);
  void FetchGameData();
  void OnUpdatedFunds(int curAmount, int newAmount);
  void EndSession();
  void ForgetPlayer();
  void OnSignOut();

  void ONFetchGameConfig(const Sdk::BackendResult<std::string>& response);
  void ApplyVersionGate() const;
  void StoreShareText() const;
  void ParseRedirectSystem();
  void DownloadNow() const;

  void SyncPlayerStats(std::function<void()> then = {});
  void SaveSyncedPlayerStats();
  void OnFundsChanged(int oldValue, int newValue);
  PlayerStatsData& ReadPlayerStats();
  void StorePlayerStats() const;

  Sdk::Backend& _backend;
  IAPController& _iapController;
  PushNotificationController& _pushNotificationController;

  bool _isSignedIn = false;
  bool _isTryingToLogin = false;
  std::string _accountID;
  LoginCallback _onLoginComplete;
  ResultCallback _onFetchDataComplete;
  std::function<void()> _onSignedOut;

  bool _fetchedGameConfig = false;
  std::map<std::string, std::string> _gameConfig;  // Each value as JSON text.
  ResultCallback _fetchConfigCallback;
  bool _suspended = false;
  bool _forceUpdate = false;
  std::string _targetAppID;

  PlayerStatsData _playerStats;
  bool _syncedPlayerStats = false;

  Subscription _mirrorsCoins;
  Subscription _tracksWalletMaximum;
  // Reset at sign-out, so that an answer meant for one player never reaches the next.
  CancellationSource _session;
};

}  // namespace Poker

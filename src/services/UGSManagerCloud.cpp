// The player's cloud keys, and the statistics record that is kept both there and in the preferences.
#include <algorithm>
#include <utility>

#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/Saturating.h"
#include "services/UGSManager.h"

namespace Poker {
namespace {

constexpr auto kStatsUploadDelay = 1s;

// Null for a rule that has no counter.
int* GameCounter(PlayerStatsData& stats, RuleMode rule) {
  switch (rule) {
    case RuleMode::TexasHoldEm:
      return &stats.texasHoldEmGamePlayed;
    case RuleMode::Omaha:
      return &stats.omahaGamesPlayed;
    case RuleMode::FoldOrAllIn:
      return &stats.foldOrAllInGamesPlayed;
    case RuleMode::SitAndGo:
      return &stats.sitAndGoGamesPlayed;
    default:
      return nullptr;
  }
}

const std::string* StatsText(const UGSManager::CloudData& data) {
  return data && data->contains(GameUtils::PTD_STATS) ? &data->at(GameUtils::PTD_STATS) : nullptr;
}

}  // namespace

void UGSManager::PushData(const std::string& key, const std::string& value) {
  if (_isSignedIn) _backend.SaveKey(key, value);
}

void UGSManager::GetData(CloudCallback callback) {
  if (!_isSignedIn) return callback(std::nullopt);
  _backend.LoadKeys(_session.Guard([callback = std::move(callback)](const auto& loaded) {
    if (!loaded.error) callback(loaded.value);
  }));
}

void UGSManager::GetDataForKeys(std::vector<std::string> keys, CloudCallback callback) {
  GetData([keys = std::move(keys), callback = std::move(callback)](CloudData data) {
    if (data) std::erase_if(*data, [&](const auto& item) { return std::ranges::find(keys, item.first) == keys.end(); });
    callback(data);
  });
}

void UGSManager::GetDataForKey(const std::string& key, CloudCallback callback) {
  GetDataForKeys({key}, std::move(callback));
}

void UGSManager::OnPlayedGameStat() {
  if (int* games = GameCounter(ReadPlayerStats(), GameUtils::tableRule.selectedRuleMode)) {
    *games = SaturatingAdd(*games, 1);
  }
  StorePlayerStats();
  CallAfter(kStatsUploadDelay, lifetime(), [this] { SavePlayerStats(); });
}

void UGSManager::OnPotWon(int amount) {
  int& total = ReadPlayerStats().totalPotWon;
  total = SaturatingAdd(total, amount);
  StorePlayerStats();
}

void UGSManager::OnFundsChanged(int /*oldValue*/, int newValue) { OnFundsInWalletChanged(newValue); }

void UGSManager::OnFundsInWalletChanged(int currentWalletFunds) {
  int& highest = ReadPlayerStats().highestFundsInWallet;
  if (highest >= currentWalletFunds) return;
  highest = currentWalletFunds;
  StorePlayerStats();
}

void UGSManager::SavePlayerStats() { PushData(GameUtils::PTD_STATS, PlayerPreference::playerStats()); }

// Until the cloud has been asked, the device's record may be the older one, or none.
void UGSManager::SaveSyncedPlayerStats() {
  if (_syncedPlayerStats) SavePlayerStats();
}

// The cloud wins whenever it holds a record; otherwise the device seeds it. This is done once for each sign-in: from
// then on every change is made on the device first, so that its record is the newer one. `then` runs once the two
// agree, and never when the cloud cannot be read.
void UGSManager::SyncPlayerStats(std::function<void()> then) {
  if (_syncedPlayerStats) {
    if (then) then();
    return;
  }
  GetDataForKey(GameUtils::PTD_STATS, [this, then = std::move(then)](const CloudData& data) {
    // Another look that was under way at the same time has done it already, and the device may have moved on since.
    if (!std::exchange(_syncedPlayerStats, true)) {
      const std::string* text = StatsText(data);
      if (text != nullptr && PlayerStatsData::Parse(*text)) {
        PlayerPreference::setPlayerStats(*text);
      } else {
        SavePlayerStats();
      }
    }
    if (then) then();
  });
}

// The cloud's copy may not have all of the device's changes yet, so the profile is shown the device's record.
void UGSManager::GetPlayerStats(std::function<void(bool, const PlayerStatsData&)> callback) {
  if (!_isSignedIn) return callback(false, {});
  SyncPlayerStats([this, callback = std::move(callback)] {
    if (!PlayerStatsData::Parse(PlayerPreference::playerStats())) {
      // A first record starts from the wallet as it is.
      _playerStats = {.highestFundsInWallet = coins()};
      StorePlayerStats();
    }
    callback(true, ReadPlayerStats());
  });
}

PlayerStatsData& UGSManager::ReadPlayerStats() {
  _playerStats = PlayerStatsData::Parse(PlayerPreference::playerStats()).value_or(PlayerStatsData{});
  return _playerStats;
}

void UGSManager::StorePlayerStats() const { PlayerPreference::setPlayerStats(_playerStats.ToJson()); }

}  // namespace Poker

/*
 * Backs the typed player properties with one shared key-value store, reached through four small
 * integer and text helpers. Flags are stored as the integers 1 and 0. Balance changes pass through
 * setCoins, which clamps, stores and then notifies.
 */
#include "foundation/PlayerPreference.h"

#include "foundation/Saturating.h"
#include "platform/runtime/PreferenceStore.h"

namespace Poker {
namespace {

constexpr std::string_view kFirstLaunchMarker = "1";
constexpr int kStartingCoins = 5000;
constexpr int kNoAvatar = -1;

PreferenceStore& Store() { return PreferenceStore::Shared(); }

}  // namespace

void PlayerPreference::SetupGamePreferenceOnFirstLaunch() {
  if (Store().HasKey(kFirstLaunchMarker)) return;
  Store().DeleteAll();
  Store().Save();
  // Has to follow DeleteAll, which would erase the marker and let the next launch wipe the store
  // again.
  SetInt(kFirstLaunchMarker, 1);
  setIsSfxEnabled(true);
  setIsMusicEnabled(true);
  setIsVoiceSfxEnabled(true);
  setCoins(kStartingCoins);
  setAvatarIndex(kNoAvatar);
  Store().Save();
}

void PlayerPreference::SignedOut() {
  setIsLoggedIn(false);
  setRandomNameAssignedDuringSignup(false);
  setPlayerStats("");
  setAvatarIndex(0);
  Store().Save();
}

void PlayerPreference::setCoins(int value) {
  // Read before the write so that listeners get both balances: setting -50 on a balance of 300
  // stores 0 and raises (300, 0).
  const int oldValue = coins();
  const int newValue = std::max(value, 0);
  SetInt("coins", newValue);
  CoinsUpdated.Raise(oldValue, newValue);
}

// A debit of 500 from 300 gives -200, which setCoins raises to 0.
void PlayerPreference::AddCoins(int amount) { setCoins(SaturatingAdd(coins(), amount)); }

void PlayerPreference::OnApplicationPause(bool paused) {
  if (paused) Store().Save();
}

void PlayerPreference::OnApplicationQuit() { Store().Save(); }

int PlayerPreference::GetInt(std::string_view key, int absent) { return Store().GetInt(key, absent); }

void PlayerPreference::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

std::string PlayerPreference::GetText(std::string_view key, std::string_view absent) {
  return Store().GetString(key, absent);
}

void PlayerPreference::SetText(std::string_view key, std::string_view value) {
  Store().SetString(key, std::string(value));
}

}  // namespace Poker

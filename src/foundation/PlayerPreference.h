// The player's state on this device: one typed property for each key of the preference store. Setters change memory
// only; the store is saved at the first launch, at sign-out, and by this component when the app pauses or quits.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace Poker {

class PlayerPreference final : public Component {
 public:
  // Unless it has run before: wipes the store, switches the sound on and grants the starting coins.
  static void SetupGamePreferenceOnFirstLaunch();
  // Forgets the sign-in, the statistics and the avatar. The coins and the name stay.
  static void SignedOut();

  // ---- The wallet

  static int coins() { return GetInt("coins", 0); }
  // Never below zero. Raises CoinsUpdated, even when nothing changes.
  static void setCoins(int value);
  // Credits, or with a negative amount debits, stopping at zero and at the largest balance there is.
  static void AddCoins(int amount);

  // The old and the new balance, after the new one is stored.
  static inline Event<int, int> CoinsUpdated;

  // ---- The player

  static std::string playerName() { return GetText("playerName", "Player"); }
  static void setPlayerName(std::string_view value) { SetText("playerName", value); }

  // An index into the avatar pictures; -1 until one is given.
  static int avatarIndex() { return GetInt("avatarIndex", 0); }
  static void setAvatarIndex(int value) { SetInt("avatarIndex", value); }

  // The statistics record as JSON.
  static std::string playerStats() { return GetText("playerStats", ""); }
  static void setPlayerStats(std::string_view value) { SetText("playerStats", value); }

  static int playerXp() { return GetInt("playerXP", 0); }
  static void setPlayerXp(int value) { SetInt("playerXP", value); }

  static int gamesPlayed() { return GetInt("gamesPlayed", 0); }
  static void setGamesPlayed(int value) { SetInt("gamesPlayed", value); }

  static int gamesWon() { return GetInt("gamesWon", 0); }
  static void setGamesWon(int value) { SetInt("gamesWon", value); }

  static int betMoneySpent() { return GetInt("betMoneySpent", 0); }
  static void setBetMoneySpent(int value) { SetInt("betMoneySpent", value); }

  static int winReward() { return GetInt("winReward", 0); }
  static void setWinReward(int value) { SetInt("winReward", value); }

  static bool didShowTutorial() { return GetFlag("didShowTutorial", false); }
  static void setDidShowTutorial(bool value) { SetFlag("didShowTutorial", value); }

  static std::string lastJoinedLobbyId() { return GetText("lastJoinedLobbyId", ""); }
  static void setLastJoinedLobbyId(std::string_view value) { SetText("lastJoinedLobbyId", value); }

  // ---- Switches

  static bool isSfxEnabled() { return GetFlag("isSFXEnabled", true); }
  static void setIsSfxEnabled(bool value) { SetFlag("isSFXEnabled", value); }

  static bool isVoiceSfxEnabled() { return GetFlag("isVoiceSFXEnabled", true); }
  static void setIsVoiceSfxEnabled(bool value) { SetFlag("isVoiceSFXEnabled", value); }

  static bool isMusicEnabled() { return GetFlag("isMusicEnabled", true); }
  static void setIsMusicEnabled(bool value) { SetFlag("isMusicEnabled", value); }

  static bool isVibrationEnabled() { return GetFlag("isVibrationEnabled", true); }
  static void setIsVibrationEnabled(bool value) { SetFlag("isVibrationEnabled", value); }

  static bool isGameTimerEnabled() { return GetFlag("isGameTimerEnabled", true); }
  static void setIsGameTimerEnabled(bool value) { SetFlag("isGameTimerEnabled", value); }

  // ---- Sign-in

  static bool isLoggedIn() { return GetFlag("isLoggedIn", false); }
  static void setIsLoggedIn(bool value) { SetFlag("isLoggedIn", value); }

  static bool RandomNameAssignedDuringSignup() { return GetFlag("RandomNameAssignedDuringSignup", false); }
  static void setRandomNameAssignedDuringSignup(bool value) { SetFlag("RandomNameAssignedDuringSignup", value); }

  // The one-time reset of version 1.11 has been done.
  static bool deletedVersionOneOne() { return GetFlag("deletedVersionOneOne", false); }
  static void setDeletedVersionOneOne(bool value) { SetFlag("deletedVersionOneOne", value); }

  // ---- The rating prompt

  static int launchCount() { return GetInt("launchCount", 0); }
  static void setLaunchCount(int value) { SetInt("launchCount", value); }

  static bool askedOnceIfEnjoyingTheGame() { return GetFlag("askedOnceIfEnjoyingTheGame", false); }
  static void setAskedOnceIfEnjoyingTheGame(bool value) { SetFlag("askedOnceIfEnjoyingTheGame", value); }

  static bool enjoyingTheGame() { return GetFlag("enjoyingTheGame", false); }
  static void setEnjoyingTheGame(bool value) { SetFlag("enjoyingTheGame", value); }

  static bool didRate() { return GetFlag("didRate", false); }
  static void setDidRate(bool value) { SetFlag("didRate", value); }

  // ---- Adverts

  static bool adsRemoved() { return GetFlag("adsRemoved", false); }
  static void setAdsRemoved(bool value) { SetFlag("adsRemoved", value); }

  // Whatever the name says, no platform shows adverts without it.
  static bool showAdsInIos() { return GetFlag("showAdsInIos", false); }
  static void setShowAdsInIos(bool value) { SetFlag("showAdsInIos", value); }

  static bool showBanner() { return GetFlag("showBanner", true); }
  static void setShowBanner(bool value) { SetFlag("showBanner", value); }

  static bool useAdaptiveBanner() { return GetFlag("useAdaptiveBanner", true); }
  static void setUseAdaptiveBanner(bool value) { SetFlag("useAdaptiveBanner", value); }

  static bool showInterstial() { return GetFlag("showInterstial", true); }
  static void setShowInterstial(bool value) { SetFlag("showInterstial", value); }

  static bool showInterstitialOnLaunch() { return GetFlag("showInterstitialOnLaunch", true); }
  static void setShowInterstitialOnLaunch(bool value) { SetFlag("showInterstitialOnLaunch", value); }

  static int interstitialLaunchFrequency() { return GetInt("interstitialLaunchFrequency", 1); }
  static void setInterstitialLaunchFrequency(int value) { SetInt("interstitialLaunchFrequency", value); }

  // The order of the networks: 1 asks AdMob first.
  static int admobPriority() { return GetInt("admobPriority", 0); }
  static void setAdmobPriority(int value) { SetInt("admobPriority", value); }

  static int admobBannerPriority() { return GetInt("admobBannerPriority", 0); }
  static void setAdmobBannerPriority(int value) { SetInt("admobBannerPriority", value); }

  // ---- Texts

  static std::string shareUrlAvailablePlatformsMessage() { return GetText("shareUrlAvailablePlatformsMessage", ""); }
  static void setShareUrlAvailablePlatformsMessage(std::string_view value) {
    SetText("shareUrlAvailablePlatformsMessage", value);
  }

  static std::string gameConfig() { return GetText("gameConfig", ""); }
  static void setGameConfig(std::string_view value) { SetText("gameConfig", value); }

  static std::string sampleString() { return GetText("sampleString", ""); }
  static void setSampleString(std::string_view value) { SetText("sampleString", value); }

 private:
  void OnCreate() override { SetupGamePreferenceOnFirstLaunch(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static int GetInt(std::string_view key, int absent);
  static void SetInt(std::string_view key, int value);
  static std::string GetText(std::string_view key, std::string_view absent);
  static void SetText(std::string_view key, std::string_view value);
  static bool GetFlag(std::string_view key, bool absent) { return GetInt(key, absent ? 1 : 0) == 1; }
  static void SetFlag(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
};

}  // namespace Poker

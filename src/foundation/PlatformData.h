// What each platform's store knows the game by.
#pragma once

#include <string>
#include <vector>

namespace Poker {

struct IPlatformData {
  virtual ~IPlatformData() = default;

  // Opens the game's page in the platform's store; does nothing while the game has no identifier there.
  virtual void VisitStore() const = 0;

  std::string gameTitle;
  std::string publisherName;
  std::string bundleID;
  int versionCode = 0;
  std::string version;
  std::string icon;
};

// Which key signs the Android package. Its passwords belong to the packaging step and never enter the game.
struct KeyStoreSettings {
  std::string keystoreFileName;
  std::string keyaliasName;
};

struct PlatformDataAndroid final : IPlatformData {
  void VisitStore() const override;
  // The same for any application.
  static void VisitListing(const std::string& applicationId);

  KeyStoreSettings keyStoreData;
  std::vector<std::string> icons;
  std::string androidAdaptiveIconBG;
  std::string androidAdaptiveIconForground;
};

struct PlatformDataIOS final : IPlatformData {
  void VisitStore() const override;

  std::string iosStoreID;
  std::string developerTeamID;
};

struct PlatformDataUWP final : IPlatformData {
  void VisitStore() const override;

  std::string uwpStoreID;
};

struct PlatformDataMac final : IPlatformData {
  void VisitStore() const override;

  std::string macStoreID;
};

}  // namespace Poker

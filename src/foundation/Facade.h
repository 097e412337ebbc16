// The service locator: one place from which every floor reaches the process's singletons and its configuration. Each
// accessor reads the current state, and gives null while there is no such object.
//
// The types of the upper floors are only declared here. The accessors that go through an owner are templates for that
// reason: they are compiled where they are called, and the caller includes the owner's header.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "foundation/ThemeSettings.h"
#include "platform/runtime/Component.h"

namespace Poker {

class AdsManager;
class GameManager;
class NetworkController;
class PokerUIElementsController;
class SoundManager;
class UGSManager;

class Facade {
  // What `accessor` of the one `Owner` gives, as a pointer.
  template <class Owner, class Accessor>
  static auto* Through(Accessor accessor) {
    Owner* owner = Singleton<Owner>::instance;
    if constexpr (std::is_pointer_v<std::invoke_result_t<Accessor, Owner*>>) {
      return owner != nullptr ? std::invoke(accessor, owner) : nullptr;
    } else {
      return owner != nullptr ? std::addressof(std::invoke(accessor, owner)) : nullptr;
    }
  }

 public:
  static const ThemeSettings* themeSettings() { return _themeSettings; }
  static const AssetsCollection* assetCollection() {
    return _themeSettings != nullptr ? &_themeSettings->assetsCollection : nullptr;
  }
  static PokerUIElementsController* pokerUIElementsController() { return _pokerUIElementsController; }

  static GameManager* gameManager() { return Singleton<GameManager>::instance; }
  static NetworkController* networkController() { return Singleton<NetworkController>::instance; }
  static AdsManager* adsManager() { return Singleton<AdsManager>::instance; }
  static SoundManager* soundManager() { return Singleton<SoundManager>::instance; }
  static UGSManager* ugs() { return Singleton<UGSManager>::instance; }

  template <class Owner = UGSManager>
  static auto* iapController() {
    return Through<Owner>(&Owner::iapController);
  }

  template <class Owner = NetworkController>
  static auto* networkManager() {
    return Through<Owner>(&Owner::networkManager);
  }

  template <class Owner = NetworkController>
  static auto* transport() {
    return Through<Owner>(&Owner::transport);
  }

  template <class Owner = NetworkController>
  static auto* matchMaker() {
    return Through<Owner>(&Owner::matchMaker);
  }

  template <class Owner = NetworkController>
  static auto* privateLobbyController() {
    return Through<Owner>(&Owner::privateLobbyController);
  }

  template <class Owner = NetworkController>
  static auto* gameSession() {
    return Through<Owner>(&Owner::gameSession);
  }

  template <class Owner = NetworkController>
  static auto* localPlayer() {
    return Through<Owner>(&Owner::localPlayer);
  }

  // Whoever stores an object here stores null before that object goes.
  static void CacheThemeSettings(const ThemeSettings* themeSettings) { _themeSettings = themeSettings; }
  static void CachePokerUIElementsController(PokerUIElementsController* controller) {
    _pokerUIElementsController = controller;
  }

 private:
  static inline const ThemeSettings* _themeSettings = nullptr;
  static inline PokerUIElementsController* _pokerUIElementsController = nullptr;
};

}  // namespace Poker

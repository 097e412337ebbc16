// What the services need of the screens above them. The app shell implements it, and is `current` for as long as it
// exists; some services outlive it.
#pragma once

#include <vector>

#include "platform/sdk/Store.h"

namespace Poker {

class ServiceScreens {
 public:
  ServiceScreens() { _current = this; }
  ServiceScreens(const ServiceScreens&) = delete;
  ServiceScreens& operator=(const ServiceScreens&) = delete;
  virtual ~ServiceScreens() {
    if (_current == this) _current = nullptr;
  }

  static ServiceScreens* current() { return _current; }

  virtual bool isMainMenuShowing() const = 0;
  virtual bool isChatScreenOpen() const = 0;

  // Writes the store's prices into the menu's store tiles.
  virtual void InitializeIAPItems(const std::vector<Sdk::StoreProduct>& products) = 0;

 private:
  static inline ServiceScreens* _current = nullptr;
};

}  // namespace Poker

// What the services need of the screens above them. The app shell implements it.
#pragma once

#include <vector>

#include "platform/sdk/Store.h"

namespace Poker {

class ServiceScreens {
 public:
  virtual ~ServiceScreens() = default;

  virtual bool isMainMenuShowing() const = 0;
  virtual bool isChatScreenOpen() const = 0;

  // Writes the store's prices into the menu's store tiles.
  virtual void InitializeIAPItems(const std::vector<Sdk::StoreProduct>& products) = 0;
};

}  // namespace Poker

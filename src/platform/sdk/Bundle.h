// Every outside service that the game calls. A vendor is connected by putting its implementation in place of the
// local stand-in (LocalBundle.h).
#pragma once

#include <memory>

#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Backend.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/NameGenerator.h"
#include "platform/sdk/Push.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/sdk/Store.h"

namespace Poker::Sdk {

struct Bundle {
  std::unique_ptr<Backend> backend;
  std::unique_ptr<Store> store;
  std::unique_ptr<AdNetwork> admob;
  std::unique_ptr<AdNetwork> engineAds;
  std::unique_ptr<AdNetwork> appLovin;
  std::unique_ptr<AdNetwork> vungle;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Push> push;
  std::unique_ptr<ShareSheet> shareSheet;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<NameGenerator> names;
};

}  // namespace Poker::Sdk

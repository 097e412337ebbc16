// The Vungle network: app-open, interstitial and rewarded adverts. Its banner is never requested.
#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/sdk/AdNetwork.h"
#include "services/AdsManager.h"

namespace Poker {

// Holds the advert network by reference, so the network must outlive this component. Both loaded
// flags start false, so neither getter reports an advert until its flag is set.
class VungleAdController : public Component {
 public:
  explicit VungleAdController(Sdk::AdNetwork& network) : _network(network) {}

  void Init(const AdsConfig& adsConfig);
  void ShowVungleInterstitial();
  void ShowVungleReward(AdsManager::RewardAdCallback callback);

  bool vungleInterstitialLoaded() const { return _vungleInterstitialLoaded; }
  bool vungleRewardLoaded() const { return _vungleRewardLoaded; }

 protected:
  // Resetting the source cancels the tokens taken from it, so whatever listens under them ends
  // when the component is disabled. The loaded flags and the stored callback stay as they are.
  void OnDisable() override { _listening.Reset(); }

 private:
  void RequestAppOpen();
  void RequestInterstitial();
  void RequestReward();

  Sdk::AdNetwork& _network;
  std::string _vungleAppOpenId;
  std::string _vungleInterstitialId;
  std::string _vungleRewardedId;
  int _rewardAdCoins = 0;
  bool _vungleInterstitialLoaded = false;
  bool _vungleRewardLoaded = false;
  AdsManager::RewardAdCallback _onRewardedCallback;
  CancellationSource _listening;
};

}  // namespace Poker

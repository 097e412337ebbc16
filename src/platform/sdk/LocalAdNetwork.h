// Stands in for an advert network: every load succeeds, and the advert is a banner or card marked as a test.
#pragma once

#include <set>

#include "platform/runtime/Clock.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/StandIn.h"

namespace Poker::Sdk {

class LocalAdNetwork final : public AdNetwork {
 public:
  // How long a rewarded advert must be watched.
  static constexpr std::chrono::seconds kRewardedLength{5};

  LocalAdNetwork(UI::Element& overlay, UI::Element& bannerSlot) : _bannerSlot(&bannerSlot), _standIn(overlay) {}

  bool isSupported() const override { return true; }
  ScreenMetrics screen() const override;
  void Initialize(const AdNetworkOptions& options, std::function<void()> onReady) override;

  void Load(AdFormat format, const std::string& unitId, Loaded onLoaded) override;
  bool CanShow(AdFormat format) const override { return _loaded.contains(format); }
  void Show(AdFormat format, std::function<void(AdOutcome)> onClosed) override;

  void LoadBanner(const std::string& unitId, BannerSize size, Loaded onLoaded) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  std::set<AdFormat> _loaded;
  Handle<UI::Element> _bannerSlot;
  Handle<UI::Element> _banner;
  StandIn _standIn;
};

}  // namespace Poker::Sdk

// Stands in for the consent service: a form marked as a test is shown until it has been answered once. Either answer
// lets adverts be requested, since it is only about choosing them for the player.
#pragma once

#include "platform/sdk/Consent.h"
#include "platform/sdk/StandIn.h"

namespace Poker::Sdk {

class LocalConsent final : public Consent {
 public:
  explicit LocalConsent(UI::Element& overlay) : _standIn(overlay) {}

  // Keeps the answer in the data folder, as the form does.
  static void Record(bool personalised);

  void Update(const ConsentRequest& request, Done done) override;
  bool canRequestAds() const override;
  void ShowFormIfRequired(Done done) override;

 private:
  StandIn _standIn;
};

}  // namespace Poker::Sdk

// The local stand-ins for adverts, consent and the store.
#include "platform/sdk/LocalBundle.h"
#include "support/Screenshot.h"

namespace Poker::Testing {
namespace {

class StandInScenes : public RuntimeTest {
 protected:
  StandInScenes() { ui.panel.root().style().Set("background: linear-gradient(#1f8a5a, #0b3d28)"); }

  void ShowAdvert(Sdk::AdFormat format) {
    sdk.admob->Load(format, "unit", [](bool) {});
    // Show needs an advert that has been loaded, so the load gets a step to finish first.
    Step();
    sdk.admob->Show(format, [](Sdk::AdOutcome) {});
  }

  void SaveAfter(Seconds wait, const std::string& name) {
    Advance(wait);
    ui.Save("stand-in-" + name);
  }

  RealUi ui;
  // Must stay below `ui`: members are built in the order of declaration, and the bundle is given
  // the root of that panel. It is also destroyed first, while the panel still exists.
  Sdk::Bundle sdk = Sdk::MakeLocalBundle({ui.panel.root(), ui.panel.root(), {}});
};

TEST_F(StandInScenes, Banner) {
  sdk.admob->ShowBanner();
  SaveAfter(1s, "banner");
}

TEST_F(StandInScenes, Interstitial) {
  ShowAdvert(Sdk::AdFormat::Interstitial);
  SaveAfter(1s, "interstitial");
}

TEST_F(StandInScenes, Rewarded) {
  ShowAdvert(Sdk::AdFormat::Rewarded);
  SaveAfter(2s, "rewarded");
  // The waits add up, so this picture is taken six seconds after the advert was shown.
  SaveAfter(4s, "rewarded-earned");
}

TEST_F(StandInScenes, Consent) {
  sdk.consent->ShowFormIfRequired([](const std::string&) {});
  SaveAfter(1s, "consent");
}

TEST_F(StandInScenes, Purchase) {
  // The store has to know the product before it can be bought, so both calls use the same id.
  sdk.store->Initialize({{"platinum_pack_200000"}});
  sdk.store->Purchase("platinum_pack_200000");
  SaveAfter(1s, "purchase");
}

}  // namespace
}  // namespace Poker::Testing

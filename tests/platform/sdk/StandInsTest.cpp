/*
 * Works the local adverts, store, consent form, sharing, haptics and names as a player would, by
 * tapping named buttons, and checks what each reports back. The fixture hands the bundle two
 * layers to draw on and a callback for notes, and collects outcomes in lists. Show and Press each
 * run a frame after acting, so that the effect has arrived before the test goes on.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/sdk/LocalAdNetwork.h"
#include "platform/sdk/LocalBundle.h"
#include "support/UiDriver.h"

namespace Poker::Sdk {
namespace {

using testing::ElementsAre;

struct RecordedStore final : StoreListener {
  void OnInitialized(const std::vector<StoreProduct>& products) override {
    // Only the first product is read, so a test must initialise the store with at least one.
    heard.push_back(products[0].localizedPrice);
  }
  void OnInitializeFailed() override { heard.emplace_back("no store"); }
  void ProcessPurchase(const std::string& productId) override { heard.push_back("bought " + productId); }
  void OnPurchaseFailed(const std::string& productId) override { heard.push_back("failed " + productId); }

  std::vector<std::string> heard;
};

class StandInsTest : public Testing::RuntimeTest {
 protected:
  UI::Element& AddLayer() {
    UI::Element& layer = ui.root().Emplace();
    // Each layer covers the whole screen; without pointer-events: none, an empty one would take
    // the taps meant for what lies beneath it.
    layer.style().Set("position: absolute; inset: 0; pointer-events: none");
    return layer;
  }

  void Show(AdFormat format) {
    sdk.admob->Load(format, "unit", [](bool) {});
    Step();
    sdk.admob->Show(format, [this](AdOutcome outcome) { outcomes.push_back(outcome); });
    Step();
  }

  void Press(const char* button) {
    ui.Tap(button);
    Step();
  }

  // The order of these members matters. The layers are added to the root of ui and the bundle is
  // given both layers, so ui comes first and the bundle last, and on destruction the bundle goes
  // before what it uses.
  Testing::UiDriver ui;
  UI::Element& bannerSlot = AddLayer();
  UI::Element& overlay = AddLayer();
  std::vector<std::string> notes;
  std::vector<AdOutcome> outcomes;
  Bundle sdk = MakeLocalBundle({overlay, bannerSlot, [this](const std::string& note) { notes.push_back(note); }});
};

TEST_F(StandInsTest, ARewardedAdvertCompletesOnlyWhenWatchedToItsEnd) {
  Show(AdFormat::Rewarded);
  Advance(LocalAdNetwork::kRewardedLength - 1s);
  EXPECT_EQ(ui.TextOf("DeclineButton"), "Skip");
  Press("DeclineButton");
  // This passes the moment at which the closed advert would have ended, and no second outcome may
  // come of it.
  Advance(2s);

  Show(AdFormat::Rewarded);
  Advance(LocalAdNetwork::kRewardedLength);
  EXPECT_EQ(ui.TextOf("DeclineButton"), "Collect");
  Press("DeclineButton");

  // The advert just shown used up its load, so showing without a new one fails and puts no page on
  // the overlay.
  sdk.admob->Show(AdFormat::Rewarded, [this](AdOutcome outcome) { outcomes.push_back(outcome); });
  Step();
  EXPECT_THAT(outcomes, ElementsAre(AdOutcome::Skipped, AdOutcome::Completed, AdOutcome::FailedToShow));
  EXPECT_EQ(overlay.childCount(), 0U);
}

TEST_F(StandInsTest, TheBackKeyClosesOnlyTheTopmostPage) {
  Show(AdFormat::Interstitial);
  Show(AdFormat::Rewarded);
  // Both presses fall before the next frame and together give one outcome, so one of the two pages
  // stays.
  Application::onBackKey.Raise();
  Application::onBackKey.Raise();
  Step();
  EXPECT_THAT(outcomes, ElementsAre(AdOutcome::Skipped));
  EXPECT_EQ(overlay.childCount(), 1U);
}

TEST_F(StandInsTest, ABannerIsShownOnceAndHiddenByItsOwnNetwork) {
  sdk.admob->ShowBanner();
  sdk.admob->ShowBanner();
  // Hiding through another network leaves the banner alone, and the repeated ShowBanner has added
  // no second one.
  sdk.engineAds->HideBanner();
  EXPECT_EQ(bannerSlot.childCount(), 1U);
  sdk.admob->HideBanner();
  EXPECT_EQ(bannerSlot.childCount(), 0U);
}

TEST_F(StandInsTest, TheStoreSellsWhatItWasGivenAndLetsThePlayerCancel) {
  RecordedStore store;
  sdk.store->SetListener(&store);
  sdk.store->Initialize({{"gold"}});
  for (const char* button : {"AcceptButton", "DeclineButton"}) {
    sdk.store->Purchase("gold");
    Step();
    Press(button);
  }
  // This product was not among those given to Initialize, so the purchase fails without a button
  // being pressed.
  sdk.store->Purchase("lead");
  Step();
  EXPECT_THAT(store.heard, ElementsAre("$0.99", "bought gold", "failed gold", "failed lead"));
}

TEST_F(StandInsTest, ConsentIsAskedOnce) {
  std::vector<std::string> errors;
  const auto done = [&](const std::string& error) { errors.push_back(error); };
  sdk.consent->ShowFormIfRequired(done);
  Step();
  EXPECT_FALSE(sdk.consent->canRequestAds());
  Press("DeclineButton");

  // A new bundle shows that the answer outlives the one that asked. The second call finishes
  // without a tap, and adverts may be requested although the player declined.
  sdk = MakeLocalBundle({overlay, bannerSlot, {}});
  sdk.consent->ShowFormIfRequired(done);
  Step();
  EXPECT_TRUE(sdk.consent->canRequestAds());
  EXPECT_THAT(errors, ElementsAre("", ""));
}

TEST_F(StandInsTest, SharingCopiesAndHapticsReachTheDevice) {
  sdk.shareSheet->Share({.subject = "Hi", .text = "Come and play"});
  EXPECT_EQ(system.clipboard, "Come and play");
  EXPECT_THAT(notes, ElementsAre("Copied to the clipboard."));

  sdk.haptics->Initialize();
  sdk.haptics->SetOutputLevel(0.2F);
  // The level scales the amplitude and the result is capped at 1: 2.5 times 0.2 gives 0.5, while
  // 5.5 times 0.2 would be 1.1 and gives 1. The call made after disabling adds no vibration.
  for (const float amplitude : {2.5F, 5.5F}) sdk.haptics->PlayConstant(amplitude, 0, 250ms);
  sdk.haptics->SetEnabled(false);
  sdk.haptics->PlayConstant(1, 0, 250ms);
  EXPECT_THAT(system.vibrations, ElementsAre(0.5F, 1.0F));
}

TEST_F(StandInsTest, NamesAreVariedAndFitTheProfile) {
  std::set<std::string> names;
  for (int draw = 0; draw < 2000; ++draw) names.insert(sdk.names->GetRandomName(7));
  // Random draws repeat, so the test asks for a floor of distinct names, not for 2000 different
  // ones.
  EXPECT_GT(names.size(), 300U);
  EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[A-Z][A-Za-z]{2,7}")));
}

}  // namespace
}  // namespace Poker::Sdk

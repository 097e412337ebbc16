// The services against the real poker-services, with advert networks and a store that a test works by hand.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/sdk/Bundle.h"
#include "platform/sdk/HttpBackend.h"
#include "platform/sdk/LocalPush.h"
#include "services/ServiceScreens.h"
#include "services/UGSManager.h"
#include "support/FoundationTest.h"
#include "support/RecordingDialogHost.h"
#include "support/ServicesProcess.h"

namespace Poker::Testing {

// The real client, but for the reads that a test makes fail.
struct FlakyBackend final : Sdk::HttpBackend {
  // Fails with a default error while `nameFails` is set, and otherwise asks the real service.
  void GetPlayerName(Answer<std::string> answer) override {
    nameFails ? answer({.error = Sdk::BackendError{}}) : HttpBackend::GetPlayerName(answer);
  }
  void GetBalances(Answer<Balances> answer) override {
    balances ? answer(*balances) : HttpBackend::GetBalances(answer);
  }

  bool nameFails = false;
  // While unset, the real service answers. Once set, this is the answer: an error, or after a bare
  // `emplace()` a success that holds no currency.
  std::optional<Sdk::BackendResult<Balances>> balances;
};

// Loads are answered at once from `hasAdverts`, but an advert that is shown stays open until the
// test calls `close` with an outcome.
struct FakeAdNetwork final : Sdk::AdNetwork {
  bool isSupported() const override { return true; }
  Sdk::ScreenMetrics screen() const override { return {}; }
  // `onReady` runs before this returns, so callers see an immediate start.
  void Initialize(const Sdk::AdNetworkOptions&, std::function<void()> onReady) override {
    initialized = true;
    onReady();
  }
  void Load(Sdk::AdFormat format, const std::string&, Loaded onLoaded) override {
    // Noted before the callback, so that code inside it already gets the right answer from
    // `CanShow`.
    loaded[format] = hasAdverts;
    onLoaded(hasAdverts);
  }
  // A format that was not loaded yet counts as not ready.
  bool CanShow(Sdk::AdFormat format) const override { return loaded.contains(format) && loaded.at(format); }
  void Show(Sdk::AdFormat format, std::function<void(Sdk::AdOutcome)> onClosed) override {
    // Showing uses the advert up: `CanShow` is false for this format until another `Load`
    // succeeds.
    loaded[format] = false;
    shown.push_back(format);
    // Holds one callback, so a second `Show` replaces the first one's.
    close = std::move(onClosed);
  }
  void LoadBanner(const std::string&, Sdk::BannerSize, Loaded onLoaded) override { onLoaded(hasAdverts); }
  void ShowBanner() override { bannerUp = true; }
  void HideBanner() override { bannerUp = false; }

  bool hasAdverts = true;
  bool initialized = false;
  bool bannerUp = false;
  std::map<Sdk::AdFormat, bool> loaded;
  std::vector<Sdk::AdFormat> shown;
  std::function<void(Sdk::AdOutcome)> close;
};

// `Update` finishes at once, while the form stays open until the test calls `closeForm`.
struct FakeConsent final : Sdk::Consent {
  void Update(const Sdk::ConsentRequest&, Done done) override { done(""); }
  bool canRequestAds() const override { return given; }
  void ShowFormIfRequired(Done done) override { closeForm = std::move(done); }

  bool given = true;
  Done closeForm;
};

// Records what it is asked and answers nothing by itself. A test plays the store's side by calling
// `listener`.
struct FakeStore final : Sdk::Store {
  void SetListener(Sdk::StoreListener* newListener) override { listener = newListener; }
  void Initialize(const std::vector<Sdk::ProductDefinition>& definitions) override { products = definitions; }
  void Purchase(const std::string& productId) override { purchases.push_back(productId); }

  Sdk::StoreListener* listener = nullptr;
  std::vector<Sdk::ProductDefinition> products;
  std::vector<std::string> purchases;
};

struct FakeScreens final : ServiceScreens {
  bool isMainMenuShowing() const override { return mainMenuShowing; }
  bool isChatScreenOpen() const override { return chatOpen; }
  void InitializeIAPItems(const std::vector<Sdk::StoreProduct>& products) override { prices = products; }

  bool mainMenuShowing = false;
  bool chatOpen = false;
  std::vector<Sdk::StoreProduct> prices;
};

class ServicesTest : public FoundationTest {
 protected:
  ServicesTest();

  // Quits the game and starts it again on the same data folder, with new stand-ins and the theme as it is now.
  void Restart();
  // Signs in, and lets everything that follows from it happen.
  void Login();
  // Reads the value from the service, not from the device, and runs a frame to get it.
  std::optional<std::string> CloudText(const std::string& key);

  // Looks the manager up on each call, so it follows a `Restart`. It needs the services to be up.
  static UGSManager& ugs() { return *UGSManager::instance; }

  ServicesProcess services;
  RecordingDialogHost dialogs;
  FakeScreens screens;
  // The game is given the address of this object, and a version changed here before `Login` counts
  // even without a restart.
  ThemeSettings theme = ThemeSettings::Load();

  Sdk::Bundle sdk;
  // These point into what the current start was given. `Restart` sets them anew, so a copy taken
  // before it must not be used after, and settings such as `nameFails` have to be made again.
  FlakyBackend* backend = nullptr;
  FakeStore* store = nullptr;
  FakeAdNetwork* admob = nullptr;
  FakeAdNetwork* engine = nullptr;
  FakeAdNetwork* appLovin = nullptr;
  FakeAdNetwork* vungle = nullptr;
  FakeConsent* consent = nullptr;
  Sdk::LocalPush* push = nullptr;

  // What the two callbacks of the last `Login` were told.
  std::vector<bool> logins;
  std::vector<bool> fetches;

 private:
  void StartServices();
};

}  // namespace Poker::Testing

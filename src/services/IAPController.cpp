/*
 * Connects to the store, sends it the configured products and turns finished purchases into coins.
 * Buy stores the caller's callback and goes through Init, which continues at once if the store is
 * ready and otherwise waits for the store's answer. The store then reports back through the
 * listener methods, which answer the pending callback and either grant the coins or show a
 * failure. One callback for initialising and one for buying can be pending at a time.
 */
#include "services/IAPController.h"

#include <algorithm>
#include <array>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "services/ServiceScreens.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

struct Pack {
  std::string_view productId;
  int coins;
};

constexpr std::array kPacks = {
    Pack{"starter_pack_5000", 5000},  Pack{"bronze_pack_20000", 20000},     Pack{"silver_pack_40000", 40000},
    Pack{"gold_pack_100000", 100000}, Pack{"platinum_pack_200000", 200000}, Pack{"diamond_pack_500000", 500000},
};

// 0 for a product that is not a pack.
int CoinsOf(std::string_view productId) {
  // The coins come from this table and not from the digits in the id, so a new pack needs an entry
  // here.
  const auto* pack = std::ranges::find(kPacks, productId, &Pack::productId);
  return pack != kPacks.end() ? pack->coins : 0;
}

Sdk::ProductKind KindOf(ProductType type) {
  if (type == ProductType::Consumable) return Sdk::ProductKind::Consumable;
  // Any type other than consumable and subscription becomes non-consumable.
  return type == ProductType::Subscription ? Sdk::ProductKind::Subscription : Sdk::ProductKind::NonConsumable;
}

// A callback hears one result, and may start the next operation.
void Report(std::function<void(bool)>& pending, bool success) {
  // The field is emptied before the call. A callback that starts another purchase can thus store a
  // new callback without it being wiped afterwards. An empty callback is skipped.
  if (const auto callback = std::exchange(pending, nullptr)) callback(success);
}

}  // namespace

void IAPController::OnCreate() { _iapProducts = Facade::themeSettings()->iapProducts; }

void IAPController::OnDestroy() {
  // The listener is removed only if this component set it, so destroying one that never ran Init
  // leaves the store's listener alone.
  if (_listening) _store.SetListener(nullptr);
}

void IAPController::Init(InitCallback callback) {
  _onInitCallbackEvent = std::move(callback);
  // Once the store is ready the caller is answered immediately, with no new request and no event.
  if (_initialized) return Report(_onInitCallbackEvent, true);

  std::vector<Sdk::ProductDefinition> products;
  products.reserve(_iapProducts.size());
  for (const IAPProduct& product : _iapProducts) products.push_back({product.sku(), KindOf(product.productType)});
  _listening = true;
  // The store answers through the listener, so it must be set before Initialize is called.
  _store.SetListener(this);
  _store.Initialize(products);
}

void IAPController::OnInitialized(const std::vector<Sdk::StoreProduct>& products) {
  // Must be set before the callback is answered: the one waiting there may come from Buy, and
  // BuyNow does nothing while this is false.
  _initialized = true;
  if (ServiceScreens* screens = ServiceScreens::current()) screens->InitializeIAPItems(products);
  onIAPInitEventCompleteEvent.Raise(true, products);
  Report(_onInitCallbackEvent, true);
}

void IAPController::OnInitializeFailed() {
  onIAPInitEventCompleteEvent.Raise(false, {});
  Report(_onInitCallbackEvent, false);
}

void IAPController::Buy(const std::string& product, OnPurchaseComplete callback) {
  // Stored before Init, which may answer before it returns and lead straight to a purchase.
  _onPurchaseCompleteEvent = std::move(callback);
  Init([this, product](bool success) {
    if (success) {
      BuyNow(product);
    } else {
      Report(_onPurchaseCompleteEvent, false);
    }
  });
}

void IAPController::BuyNow(const std::string& productId) {
  if (_initialized) _store.Purchase(productId);
}

void IAPController::ProcessPurchase(const std::string& productId) {
  // A product without a pack has no coins to grant and takes the failure path.
  if (CoinsOf(productId) == 0) return OnPurchaseFailed(productId);
  // The callback runs before the coins are added, so it must not rely on the new balance. With no
  // callback pending the coins are still granted.
  Report(_onPurchaseCompleteEvent, true);
  GiveItem(productId);
}

void IAPController::GiveItem(const std::string& productID) {
  DialogBox::HideLoadingScreenWithoutCallback();
  DialogBox::ShowToastMessage("Purchase success.");
  PlayerPreference::AddCoins(CoinsOf(productID));
}

void IAPController::OnPurchaseFailed(const std::string& /*productId*/) {
  Report(_onPurchaseCompleteEvent, false);
  DialogBox::ShowDialogBox("Alert", "Purchase failed", "OK");
}

}  // namespace Poker

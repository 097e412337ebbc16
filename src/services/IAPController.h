// Sells the coin packs through the platform's store, and grants their coins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/ThemeSettings.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/sdk/Store.h"

namespace Poker {

class IAPController : public Component, private Sdk::StoreListener {
 public:
  using InitCallback = std::function<void(bool success)>;
  using OnPurchaseComplete = std::function<void(bool success)>;
  using OnIAPInitComplete = Event<bool, const std::vector<Sdk::StoreProduct>&>;

  // Raised after every attempt to initialise the store.
  static inline OnIAPInitComplete onIAPInitEventCompleteEvent;

  explicit IAPController(Sdk::Store& store) : _store(store) {}

  void Init(InitCallback callback = {});
  bool IsInitialized() const { return _initialized; }
  const std::vector<IAPProduct>& iapProducts() const { return _iapProducts; }

  // Initialises the store first if need be. A later purchase replaces the callback of one that is still open.
  void Buy(const std::string& product, OnPurchaseComplete callback);
  void Buy(const IAPProduct& product, OnPurchaseComplete callback) { Buy(product.sku(), std::move(callback)); }
  void BuyNow(const std::string& productId);
  static void GiveItem(const std::string& productID);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnInitialized(const std::vector<Sdk::StoreProduct>& products) override;
  void OnInitializeFailed() override;
  void ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId) override;

  Sdk::Store& _store;
  std::vector<IAPProduct> _iapProducts;
  bool _listening = false;
  bool _initialized = false;
  InitCallback _onInitCallbackEvent;
  OnPurchaseComplete _onPurchaseCompleteEvent;
};

}  // namespace Poker

// The platform's in-app purchasing service. Its listener is called later, on the main thread.
#pragma once

#include <string>
#include <vector>

namespace Poker::Sdk {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
};

// A product as the store offers it.
struct StoreProduct {
  std::string id;
  std::string localizedPrice;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual void OnInitializeFailed() = 0;
  // The transaction is finished when this returns.
  virtual void ProcessPurchase(const std::string& productId) = 0;
  // Also when the player cancelled.
  virtual void OnPurchaseFailed(const std::string& productId) = 0;
};

class Store {
 public:
  virtual ~Store() = default;

  // A listener must take itself off, by passing null, before it is destroyed.
  virtual void SetListener(StoreListener* listener) = 0;
  virtual void Initialize(const std::vector<ProductDefinition>& products) = 0;
  virtual void Purchase(const std::string& productId) = 0;
};

}  // namespace Poker::Sdk

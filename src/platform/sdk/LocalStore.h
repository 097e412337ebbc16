// Stands in for the platform's store: a purchase sheet marked as a test, which takes no money.
#pragma once

#include "platform/sdk/StandIn.h"
#include "platform/sdk/Store.h"

namespace Poker::Sdk {

class LocalStore final : public Store {
 public:
  explicit LocalStore(UI::Element& overlay) : _standIn(overlay) {}

  void SetListener(StoreListener* listener) override { _listener = listener; }
  void Initialize(const std::vector<ProductDefinition>& products) override;
  void Purchase(const std::string& productId) override;

 private:
  void Report(const std::string& productId, bool bought) const;

  StoreListener* _listener = nullptr;
  std::vector<StoreProduct> _products;
  StandIn _standIn;
};

}  // namespace Poker::Sdk

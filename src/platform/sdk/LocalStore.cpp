/*
 * Answers the store interface on the device itself. Initialize pairs the product ids with fixed
 * prices and keeps them; Purchase looks an id up there, so it finds nothing before Initialize has
 * run. The outcome of a page, or the failure to open one, goes through Report to whichever
 * listener is set at that moment, after Purchase has returned.
 */
#include "platform/sdk/LocalStore.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/ui/Label.h"

namespace Poker::Sdk {
namespace {

// By a product's place in the list.
constexpr std::array kPrices = {"$0.99", "$2.99", "$4.99", "$9.99", "$17.99", "$39.99"};

// "gold_pack_100000" is "Gold pack 100000".
std::string TitleOf(std::string productId) {
  std::ranges::replace(productId, '_', ' ');
  if (!productId.empty()) productId[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(productId[0])));
  return productId;
}

}  // namespace

void LocalStore::Initialize(const std::vector<ProductDefinition>& products) {
  _products.clear();
  for (const ProductDefinition& product : products) {
    // The size is read before the push, so it is the product's own place: the first gets "$0.99",
    // the sixth "$39.99", and later ones stay at "$39.99".
    _products.push_back({product.id, kPrices[std::min(_products.size(), kPrices.size() - 1)]});
  }
  _standIn.Later([this] {
    if (_listener != nullptr) _listener->OnInitialized(_products);
  });
}

void LocalStore::Purchase(const std::string& productId) {
  const auto product = std::ranges::find(_products, productId, &StoreProduct::id);
  const auto report = [this, productId](bool bought) { Report(productId, bought); };
  UI::Element* sheet = product != _products.end() ? _standIn.OpenPage("layouts/TestPurchase", report) : nullptr;
  if (sheet == nullptr) return _standIn.Later([report] { report(false); });
  sheet->Get<UI::Label>("Product").setText(TitleOf(productId));
  sheet->Get<UI::Label>("Price").setText(product->localizedPrice);
}

void LocalStore::Report(const std::string& productId, bool bought) const {
  if (_listener == nullptr) return;
  if (bought) {
    _listener->ProcessPurchase(productId);
  } else {
    _listener->OnPurchaseFailed(productId);
  }
}

}  // namespace Poker::Sdk

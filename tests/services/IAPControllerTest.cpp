/*
 * Checks purchases from the request to the coins. Buy is called on the controller, and the test
 * then plays the store's part by calling the listener: first the result of the setup, then that of
 * the purchase. Results collect in a list, so its length also shows that each request was answered
 * once.
 */
#include "services/IAPController.h"

#include "ServicesTest.h"

namespace Poker::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IAPControllerTest : public ServicesTest {
 protected:
  void Buy(const std::string& product) {
    Facade::iapController()->Buy(product, [this](bool success) { results.push_back(success); });
  }

  std::vector<bool> results;
};

TEST_F(IAPControllerTest, BuyingSetsTheStoreUpAndGrantsThePack) {
  PlayerPreference::setCoins(2500);
  Buy("gold_pack_100000");
  // A failed setup answers the request with false and leaves nothing to buy, and the next Buy
  // tries the setup again.
  store->listener->OnInitializeFailed();
  EXPECT_THAT(store->purchases, IsEmpty());
  EXPECT_FALSE(dialogs.isShowingDialog());

  // Put up by the test, so that the last check can prove that a finished purchase takes it down.
  DialogBox::ShowLoadingScreen();
  Buy("gold_pack_100000");
  store->listener->OnInitialized({{"gold_pack_100000", "$9.99"}});
  EXPECT_EQ(screens.prices.size(), 1U);
  ASSERT_THAT(store->purchases, ElementsAre("gold_pack_100000"));
  store->listener->ProcessPurchase("gold_pack_100000");

  EXPECT_THAT(results, ElementsAre(false, true));
  // The starting 2500 and the pack's 100000.
  EXPECT_EQ(PlayerPreference::coins(), 102500);
  EXPECT_THAT(dialogs.toasts, ElementsAre("Purchase success."));
  EXPECT_FALSE(dialogs.isShowingLoadingScreen());
}

TEST_F(IAPControllerTest, EveryTileGrantsWhatItShows) {
  for (const IAPProduct& product : theme.iapProducts) {
    // Starting from zero makes the balance equal to what this one product granted.
    PlayerPreference::setCoins(0);
    IAPController::GiveItem(product.sku());
    EXPECT_EQ(PlayerPreference::coins(), product.reward) << product.sku();
  }
}

TEST_F(IAPControllerTest, ACancelledPurchaseAndAnUnknownProductBothFail) {
  Buy("gold_pack_100000");
  store->listener->OnInitialized({});
  store->listener->OnPurchaseFailed("gold_pack_100000");
  Buy("mystery_pack_9");
  // The store reports success here, but no reward is known for the product, so the request fails
  // and the balance stays at 5000.
  store->listener->ProcessPurchase("mystery_pack_9");

  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_EQ(dialogs.dialogs.size(), 2U);
  EXPECT_EQ(dialogs.lastMessage(), "Purchase failed");
  EXPECT_THAT(dialogs.toasts, IsEmpty());
  EXPECT_EQ(PlayerPreference::coins(), 5000);
}

}  // namespace
}  // namespace Poker::Testing

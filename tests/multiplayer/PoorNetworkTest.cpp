// Play over a network that loses, delays and reorders packets.
#include "online/hosting/Deployment.h"
#include "online/hosting/HostingApi.h"
#include "support/FakeVendor.h"
#include "support/LossyRelay.h"
#include "support/OnlineTest.h"

namespace Poker::Testing {
namespace {

// Plays hands through a LossyRelay that stands between the phones and a real table server.
// DeployRoom has poker-services start the server and returns its port, the relay is opened in
// front of that port, and the scripted vendor then lists the relay's port under the same tag. A
// phone that enters kCode therefore reaches the relay without knowing it. The order is fixed: the
// relay needs the server's port, and the listing needs the relay's port before a phone searches.
class PoorNetworkTest : public OnlineTest {
 protected:
  static constexpr const char* kCode = "4821";
  static constexpr const char* kTag = "4821#5#0";
  static constexpr int kBuyIn = 100;

  // The phones ask the scripted vendor, which names the relay in the server's place. The test asks the real one.
  PoorNetworkTest() { hostingUrl = std::exchange(Settings::Get().hostingUrl, services.url()); }

  std::uint16_t DeployRoom() {
    const nlohmann::json request{
        {"app_name", HostingApi::kAppName}, {"version_name", "local"}, {"ip_list", {"127.0.0.1"}}, {"tags", {kTag}}};
    // The answer is not read here. A table server turning up in `tables` is the sign that the
    // deployment worked, and its link is looked up after that.
    HostingApi::Send("POST", "/v1/deploy", request.dump());
    Await("the table server", [this] { return !tables.empty(); });
    const std::string link = Deployments().at(0).at("ports").at("Game Port").at("link");
    return Link::Parse(link).value().port;
  }

  // The phones close their sessions as they quit, for which `hosting` must still be there.
  void TearDown() override {
    phones.clear();
    OnlineTest::TearDown();
  }

  // A member of this class is destroyed before the OnlineTest part of the object, so phones left
  // to the base class would outlive it.
  FakeVendor hosting{Settings::Get().hostingToken};
};

TEST_F(PoorNetworkTest, HandsEndWithTheSameStacksEverywhere) {
  const LossyRelay relay(DeployRoom(), 0.1, 200ms);
  hosting.ListTable(kTag, relay.port());

  const Phones players{&AddPhone("Ann"), &AddPhone("Bob"), &AddPhone("Cy")};
  for (RemotePhone* const phone : players) JoinRoom(*phone, kCode);
  StartGame(*players[0]);
  players[0]->Play(PlayStyle::Raises);
  players[1]->Play(PlayStyle::Calls);
  players[2]->Play(PlayStyle::Calls);
  for (int hand = 1; hand <= 2; ++hand) {
    Await(
        "the end of a hand", [&] { return table().Look().handsPlayed >= hand; }, 5min);
    // Waits instead of comparing at once, because the phones hear of the last pot later than the
    // server, and not at the same moment.
    AwaitSameStacks(players);
  }

  const TableView view = table().Look();
  EXPECT_EQ(view.accounts, players.size());
  // Everybody starts with 100, so a stack above that proves that chips have moved and that the
  // comparison was not between untouched stacks.
  EXPECT_TRUE(std::ranges::any_of(view.seats, [](const SeatView& seat) { return seat.stack > kBuyIn; }));
  EXPECT_GT(relay.dropped(), 50);
  // The relay counts a phone that connects anew as another client, so three clients for three
  // players means that nobody's connection was replaced.
  EXPECT_EQ(relay.clientCount(), players.size()) << "A phone had to reconnect";
}

TEST_F(PoorNetworkTest, PhonesThatLoseTheLinkComeBackByThemselves) {
  LossyRelay relay(DeployRoom(), 0, 0ms);
  hosting.ListTable(kTag, relay.port());
  const Phones players{&AddPhone("Ann"), &AddPhone("Bob")};
  for (RemotePhone* const phone : players) JoinRoom(*phone, kCode);
  StartGame(*players[0]);
  Advance(1s);
  RemotePhone& bob = *players[1];
  const PhoneView before = bob.Look();

  // A loss rate of 1 drops everything, so the phones have to notice the silence by themselves.
  relay.setLossRate(1);
  for (RemotePhone* const phone : players) AwaitText(*phone, "Reconnecting", 7s);
  relay.setLossRate(0);
  Advance(7s);

  const PhoneView after = bob.Look();
  ASSERT_EQ(after.seat, before.seat);
  // The same two cards in the same seat show that Bob came back into the hand he had left, not
  // into a new one.
  EXPECT_EQ(after.seats.at(after.seat).cards, before.seats.at(before.seat).cards);
  for (RemotePhone* const phone : players) {
    EXPECT_FALSE(phone->Shows("Reconnecting"));
    phone->Play(PlayStyle::Calls);
  }
  PlayHands(2, players);
  // Two phones with two connections each, the first and the one after the loss, make four clients.
  EXPECT_EQ(relay.clientCount(), 2 * players.size());
}

}  // namespace
}  // namespace Poker::Testing

/*
 * Runs phones and table servers in step with the test's clock, and leads the phones through the
 * screens by taps and typing. StepPuppets, at each frame's end, takes in new table servers when a
 * look is due and then advances the puppets, so the helpers only need to let frames pass. Phones
 * and table servers call in at one listener, whose address they get through their environment.
 * Whether a player has joined is judged by the accounts that the servers report.
 */
#include "support/OnlineTest.h"

#include <fmt/core.h>

#include <thread>

#include "foundation/GameUtils.h"
#include "platform/net/Http.h"
#include "platform/runtime/FrameLoop.h"

namespace Poker::Testing {
namespace {

constexpr Duration kFrame = 100ms;
// A phone first asks after its deployment a second later, and so always finds it ready.
constexpr Duration kTableLookInterval = 500ms;
// For a panel to unfold, a dialog to open or a count to reach its end.
constexpr Seconds kSettlingTime = 1500ms;
constexpr Seconds kLongestHand = 300s;
constexpr int kShownNameLength = 8;

const char* PickerTile(RuleMode rule) {
  if (rule == RuleMode::Omaha) return "PrivateGamePanelUXML/OmahaMode";
  if (rule == RuleMode::SitAndGo) return "PrivateGamePanelUXML/SitAndGoMode";
  return rule == RuleMode::FoldOrAllIn ? "PrivateGamePanelUXML/AllinOrFoldMode" : "PrivateGamePanelUXML/HoldemMode";
}

const char* MenuTile(RuleMode rule) {
  if (rule == RuleMode::Omaha) return "OmahaOnlineRandom";
  if (rule == RuleMode::SitAndGo) return "SitNGoOnlineRandom";
  return rule == RuleMode::FoldOrAllIn ? "AllInOrHoldModeButton" : "TexasHoldemOnlineRandom";
}

// "0 Ann 495, 1 Bob 505, "
std::string StacksOf(const std::vector<SeatView>& seats) {
  std::string text;
  for (int number = 0; const SeatView& seat : seats) {
    // The server's name is cut as well as the phone's, so that both sides compare equal. A free
    // seat still counts: Ann, a free seat and Bob give the numbers 0 and 2.
    const std::string name = GameUtils::Truncate(seat.name, kShownNameLength);
    if (!name.empty()) text += fmt::format("{} {} {}, ", number, name, seat.stack);
    ++number;
  }
  return text;
}

}  // namespace

// Members are initialised in the order of the class: the listener is open before services starts
// with its address, and _eachFrame comes last, so it is destroyed first and no frame steps puppets
// that are gone.
OnlineTest::OnlineTest(int seed)
    : _seed(seed),
      services({{"POKER_TABLE_SERVER", Remote::Program()},
                {"POKER_TEST_SEED", std::to_string(seed)},
                {"POKER_DATA_DIR", dataFolder.path()},
                {Channel::kAddressVariable, _address}}),
      _eachFrame(FrameLoop::onFrameEnd.Subscribe(this, &OnlineTest::StepPuppets)) {
  longestFrame = kFrame;
  services.PatchRemoteConfig(R"({"adsConfig": {"showAdsInIos": false}})");
}

RemotePhone& OnlineTest::AddPhone(const std::string& name) {
  // Phones and table servers share the listener, so waiting servers are taken in first, lest one
  // of them be taken for the new phone.
  AdoptNewTables();
  // Each phone gets the next seed: with the default of 1, the first gets 2 and the second 3. A run
  // therefore repeats only if phones are added in the same order.
  const ChildProcess::Environment environment{{"POKER_ROLE", "client"},
                                              {"POKER_BACKEND_URL", services.url()},
                                              {"POKER_HOSTING_URL", hostingUrl},
                                              {"POKER_HOSTING_TOKEN", Settings::Get().hostingToken},
                                              {"POKER_TEST_SEED", std::to_string(++_seed)},
                                              {Channel::kAddressVariable, _address}};
  // A deque keeps its elements in place when it grows at the end, so the reference returned here
  // and the pointers in Phones stay valid.
  RemotePhone& phone = phones.emplace_back(name, *_listener, environment);
  phone.Launch();
  phone.SetAvatar(static_cast<int>(phones.size()));
  return phone;
}

nlohmann::json OnlineTest::Deployments() {
  const Settings& settings = Settings::Get();
  const Net::HttpResponse response =
      Net::Http::SendBlocking({.url = settings.hostingUrl + "/v1/deployments",
                               .headers = {{"authorization", "token " + settings.hostingToken}}});
  // A failed request counts as no deployments, so AwaitDeployments then returns at once.
  return response.succeeded() ? nlohmann::json::parse(response.body).at("data") : nlohmann::json::array();
}

void OnlineTest::AwaitDeployments() {
  const auto isDeploying = [](const nlohmann::json& server) { return server.at("status") == "Status.DEPLOYING"; };
  while (std::ranges::any_of(Deployments(), isDeploying)) std::this_thread::yield();
}

void OnlineTest::StepPuppets() {
  if (Clock::Now() >= _nextLookForTables) AdoptNewTables();
  const Duration span = ToDuration(Clock::Delta());
  for (Remote& server : tables) server.Advance(span);
  for (Remote& phone : phones) phone.Advance(span);
}

void OnlineTest::AdoptNewTables() {
  _nextLookForTables = Clock::Now() + kTableLookInterval;
  // Waits in real time for servers that are starting, so that the frame in which they join depends
  // less on the machine's speed.
  AwaitDeployments();
  while (_listener->hasCaller()) tables.emplace_back(_listener->Accept());
}

// Throws because an ASSERT would leave only the current helper and let the test go on. Only
// running puppets are asked for their view.
void OnlineTest::Await(const std::string& what, const std::function<bool()>& done, Seconds limit) {
  if (AdvanceUntil(done, limit)) return;
  std::string report = "Waited in vain for " + what;
  for (RemotePhone& phone : phones) {
    if (phone.isRunning()) report += fmt::format("\n{} shows: {}", phone.name(), phone.Look().text);
  }
  for (RemoteTable& server : tables) {
    if (server.isRunning()) report += "\nThe server has: " + nlohmann::json(server.Look()).dump();
  }
  throw std::runtime_error(report);
}

void OnlineTest::AwaitText(RemotePhone& phone, const std::string& text, Seconds limit) {
  const auto shown = [&] { return phone.Shows(text); };
  Await(fmt::format("{} to see \"{}\"", phone.name(), text), shown, limit);
}

void OnlineTest::AwaitTurn() {
  Await("a turn", [this] { return table().Look().turn >= 0; });
}

std::size_t OnlineTest::RegisteredAccounts() {
  std::size_t count = 0;
  for (RemoteTable& server : tables) count += server.isRunning() ? server.Look().accounts : 0;
  return count;
}

void OnlineTest::AwaitRegistration(RemotePhone& phone, const std::function<void()>& join) {
  // Read before join, which lets frames pass and may already register the player. The count covers
  // all running tables, so two phones must not join at the same time, or one would be taken for
  // the other.
  const std::size_t before = RegisteredAccounts();
  join();
  Await(phone.name() + " to be at the table", [&] { return RegisteredAccounts() > before; });
  Advance(kSettlingTime);
}

void OnlineTest::OpenPrivatePanel(RemotePhone& phone) {
  if (phone.Shows("Create a Room")) return;
  phone.Tap("PlayWithFriends/item");
  Advance(kSettlingTime);
}

std::string OnlineTest::CreateRoom(RemotePhone& host, RuleMode rule) {
  OpenPrivatePanel(host);
  host.Tap(PickerTile(rule));
  AwaitRegistration(host, [&] { host.Tap("CreatePrivateGameButton"); });
  return host.Look().roomCode;
}

void OnlineTest::EnterCode(RemotePhone& phone, const std::string& code) {
  OpenPrivatePanel(phone);
  phone.Type("JoinPrivateGameTextField", code);
}

void OnlineTest::JoinRoom(RemotePhone& phone, const std::string& code) {
  AwaitRegistration(phone, [&] { EnterCode(phone, code); });
}

void OnlineTest::JoinRandomTable(RemotePhone& phone, RuleMode rule) {
  AwaitRegistration(phone, [&] {
    phone.Tap(MenuTile(rule));
    // Omaha and fold-or-all-in go from the tile straight to a table; the other two need one more
    // tap, once the next panel has settled.
    if (rule != RuleMode::TexasHoldEm && rule != RuleMode::SitAndGo) return;
    Advance(kSettlingTime);
    rule == RuleMode::SitAndGo ? phone.TapButton("Play") : phone.Tap("TableSelectionItem");
  });
}

void OnlineTest::StartGame(RemotePhone& host) {
  Await(host.name() + "'s start button", [&] { return host.CanTap("StartPrivateGameButton"); });
  host.Tap("StartPrivateGameButton");
  AwaitTurn();
}

void OnlineTest::LeaveTable(RemotePhone& phone) {
  phone.Tap("GamePlayScreen/BackButton");
  Advance(kSettlingTime);
  phone.Tap("LeaveGameButton");
  Advance(kSettlingTime);
  phone.TapButton("Quit");
  Await(phone.name() + " to be at the menu", [&] { return phone.Look().screen == Views::MainMenu; });
  Advance(kSettlingTime);
}

OnlineTest::Phones OnlineTest::StartPrivateGame(const std::vector<std::string>& names, RuleMode rule) {
  Phones players{&AddPhone(names.front())};
  const std::string code = CreateRoom(*players.front(), rule);
  // Each player is registered before the next is added, which keeps the order of the names. The
  // list must not be empty.
  for (const std::string& name : std::span(names).subspan(1)) JoinRoom(*players.emplace_back(&AddPhone(name)), code);
  // The table may have started by itself by now, and then there is only a turn to wait for.
  table().Look().hasStarted ? AwaitTurn() : StartGame(*players.front());
  return players;
}

void OnlineTest::PlayHands(int count, const Phones& watching) {
  for (int hand = 1; hand <= count; ++hand) {
    SCOPED_TRACE(fmt::format("After hand {}", hand));
    // The count is captured once for each hand; read within the check, it would equal the present
    // count and the wait would never succeed.
    const auto isOver = [this, before = table().Look().handsPlayed] { return table().Look().handsPlayed > before; };
    Await("the end of a hand", isOver, kLongestHand);
    // Beyond the count that follows a rebuy at the hand's end, and short of the next deal.
    Advance(2 * kSettlingTime);
    ExpectSameStacks(watching);
  }
}

void OnlineTest::ExpectSameStacks(const Phones& watching) {
  const std::string expected = StacksOf(table().Look().seats);
  for (RemotePhone* const phone : watching) EXPECT_EQ(StacksOf(phone->Look().seats), expected) << phone->name();
}

void OnlineTest::AwaitSameStacks(const Phones& watching) {
  Await("the same stacks everywhere", [&] {
    // Read anew at each try, since the server's stacks may change while the phones catch up.
    const std::string expected = StacksOf(table().Look().seats);
    return std::ranges::all_of(watching, [&](RemotePhone* phone) { return StacksOf(phone->Look().seats) == expected; });
  });
}

}  // namespace Poker::Testing

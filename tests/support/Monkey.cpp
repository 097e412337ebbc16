/*
 * Drives the game through random rounds until the time is up or a check fails. Roam seeds the
 * randomness, sets up the hostings and starts the app, then repeats three phases: PlayRound makes
 * moves and checks the painting, ReturnToMenu must find the menu again, and BeginRound chooses
 * hosting, coins and perhaps a table. The flag _stays, chosen there too, carries over into the
 * length and the moves of the next round. StepTables runs at each frame's end, so whatever
 * advances frames also moves the table servers.
 */
#include "support/Monkey.h"

#include <fmt/format.h>

#include <fstream>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "online/NetworkController.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Painting.h"
#include "screens/shell/PokerUIElementsController.h"
#include "support/OnlineTest.h"
#include "toolkit/DialogBox.h"

namespace Poker::Testing {
namespace {

constexpr std::size_t kMovesRemembered = 60;
constexpr Seconds kLongestRound = 3min;
constexpr Seconds kLongestStay = 12min;
// Longer than any time-out of the game's.
constexpr Seconds kPatience = 3min;
// The menu counts as reached when nothing comes over it for this long.
constexpr Seconds kCalm = 3s;
// The back key counts once a second.
constexpr Seconds kBetweenTries = 1100ms;

// Says that it listens, at the port of the discard service, and does nothing more.
constexpr const char* kSilentTableServer = "#!/bin/sh\necho listening 9\nexec sleep 3600\n";

Seconds Now() { return Clock::Now(TimeBase::Unscaled); }

}  // namespace

void Monkey::Roam(std::uint64_t seed, Seconds span) {
  _random = Random(seed);
  Random::SeedAll(seed);
  longestFrame = 200ms;
  PrepareHostings(seed);
  app.Start();

  for (const Seconds end = Now() + span; Now() < end && !HasFailure();) {
    // The first round comes before any BeginRound, so _stays is still false and the short limit
    // holds. If NextDouble gives 0.25, a staying round lasts 3 minutes and any other 45 seconds.
    const Seconds round = (_stays ? kLongestStay : kLongestRound) * _random.NextDouble();
    PlayRound(std::min(end - Now(), round));
    // A table server may end at any time, so only a sanitizer's report tells that it crashed.
    for (const auto& report : std::filesystem::directory_iterator(_serverReports.path())) {
      ADD_FAILURE() << "A table server failed: " << std::ifstream(report.path()).rdbuf();
    }
    if (!HasFailure()) ReturnToMenu();
    // ReturnToMenu may end early in an ASSERT, which leaves only that function, so failures are
    // asked for again before the next round.
    if (!HasFailure()) BeginRound();
  }
  if (!HasFailure()) return;
  fmt::print("The last moves of seed {}:\n{}\nOn screen: {}\n", seed, fmt::join(_lastMoves, "\n"), app.ScreenText());
}

// Fills the list that BeginRound chooses from. The real table servers must stay last, since half
// of the rounds take the last entry outright.
void Monkey::PrepareHostings(std::uint64_t seed) {
  Settings& settings = Settings::Get();
  const auto add = [&](const char* name, ChildProcess::Environment environment) {
    _hostingServices.emplace_back(std::move(environment));
    _hostings.push_back({name, settings.hostingUrl, settings.hostingToken});
  };
  _hostings.push_back({"no hosting token", settings.hostingUrl, ""});

  const std::filesystem::path silentServer = services.folder() / "silent-table-server";
  Files::WriteAtomically(silentServer, kSilentTableServer);
  std::filesystem::permissions(silentServer, std::filesystem::perms::owner_all);
  add("silent table servers", {{"POKER_TABLE_SERVER", silentServer}});

  const std::filesystem::path address = services.folder() / "channel";
  _tableListener = Channel::Listen(address);
  // The sanitizers append the process id to log_path, so each server that fails writes a file of
  // its own, such as report.4711, and Roam finds them all in the folder.
  const std::string reportToFile = "log_path=" + (_serverReports.path() / "report").string();
  add("real table servers", {{"ASAN_OPTIONS", reportToFile},
                             {"UBSAN_OPTIONS", reportToFile},
                             {"POKER_TABLE_SERVER", Remote::Program()},
                             {"POKER_TEST_SEED", std::to_string(seed)},
                             {"POKER_DATA_DIR", services.folder()},
                             {Channel::kAddressVariable, address}});
  _eachFrame = FrameLoop::onFrameEnd.Subscribe(this, &Monkey::StepTables);
  settings.backendUrl = services.url();
}

// The real table servers run on the monkey's clock, which stands still while one starts.
void Monkey::StepTables() {
  if (GameUtils::isOnlineGame() && Clock::Now() >= _nextLookForTables) {
    _nextLookForTables = Clock::Now() + 1s;
    OnlineTest::AwaitDeployments();
  }
  while (_tableListener->hasCaller()) _tables.emplace_back(_tableListener->Accept());
  for (Remote& table : _tables) table.Advance(ToDuration(Clock::Delta()));
  _tables.remove_if([](const Remote& table) { return !table.isRunning(); });
}

// From the menu. Left to itself, the monkey would soon be broke, and seldom find a seat.
void Monkey::BeginRound() {
  // With three hostings, the last comes up in 1/2 + 1/2 * 1/3 = 2/3 of the rounds, and each of the
  // others in 1/6.
  const Hosting& hosting = OneIn(2) ? _hostings.back() : AnyOf(_hostings);
  Settings::Get().hostingUrl = hosting.url;
  Settings::Get().hostingToken = hosting.token;
  // Two rounds in three keep the coins they have. The amounts lie on both sides of the buy-in, and
  // the largest is close to the limit of a 32-bit int.
  if (OneIn(3)) PlayerPreference::setCoins(AnyOf(std::array{0, kBuyIn - 1, kBuyIn, 3'000, 50'000, 2'000'000'000}));
  Note(fmt::format("new round with {} and {} coins", hosting.name, PlayerPreference::coins()));

  _stays = OneIn(2);
  if (PlayerPreference::coins() < kBuyIn || !OneIn(3)) return;
  const RuleMode mode =
      AnyOf(std::array{RuleMode::TexasHoldEm, RuleMode::Omaha, RuleMode::FoldOrAllIn, RuleMode::SitAndGo});
  Note(fmt::format("sit down to {}", EnumName(mode)));
  SitDown(mode);
}

void Monkey::PlayRound(Seconds span) {
  for (const Seconds end = Now() + span; Now() < end && !HasFailure();) {
    MakeMove();
    Draw();
    if (Application::quitRequested()) Restart();
    for (const std::string& failure : TakeFailures()) ADD_FAILURE() << "Uncaught failure: " << failure;
  }
}

void Monkey::ReturnToMenu() {
  Note("find the way back");
  app.panel.PointerCancel();
  // ToggleNetwork may have left the network lost. Tables that UpsetTables froze stay as they are,
  // so the way back must not depend on them.
  Net::reachabilityOverride.reset();
  for (const Seconds end = Now() + kPatience;;) {
    // True means that something came over the menu within kCalm. A dialog that opens after 1.2 s
    // therefore costs another step, and only three undisturbed seconds end the loop.
    if (!AdvanceUntil([this] { return !IsAtMenu(); }, kCalm)) break;
    ASSERT_LT(Now(), end) << "There is no way back to the menu";
    StepTowardMenu();
    Advance(kBetweenTries);
    if (Application::quitRequested()) Restart();
  }
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
  EXPECT_EQ(GameManager::instance->game(), nullptr) << "A table plays on behind the menu";
  EXPECT_FALSE(NetworkController::instance->networkManager().isClient()) << "Still connected behind the menu";
  EXPECT_GE(PlayerPreference::coins(), 0);
}

bool Monkey::IsAtMenu() {
  return TestClient::IsReady() && !Application::quitRequested() && !DialogBox::isShowingDialog() &&
         !Facade::pokerUIElementsController()->isShowingGameScene() && ui.CanTap("MainMenuScreen/SettingsButton");
}

// Takes at most one step, in order of preference: a button by its caption, then a named exit, then
// the back key. any_of stops at the first element that could be tapped, so a name found several
// times still gives one tap.
void Monkey::StepTowardMenu() {
  const auto tap = [this](UI::Element* button) {
    if (button == nullptr || !ui.CanTap(*button)) return false;
    Note("leave by " + button->name());
    ui.Tap(*button);
    return true;
  };
  for (const char* caption : {"Quit", "OK"}) {
    if (tap(app.FindButton(caption))) return;
  }
  for (const char* name : {"DeclineButton", "SitAndGoRewardPanelContinueButton", "LeaveGameButton", "LoginButton"}) {
    if (std::ranges::any_of(ui.root().FindAll(name), tap)) return;
  }
  // In the menu itself the key would only offer to quit.
  if (GameUtils::activeViewName != Views::MainMenu || DialogBox::isShowingDialog() ||
      DialogBox::isShowingLoadingScreen()) {
    PressBack();
  }
}

void Monkey::Restart() {
  Note("restart");
  app.Quit();
  app.Start();
}

// As far as the triangles, which takes in the fonts and the images.
void Monkey::Draw() {
  if (!app.panel.needsRedraw()) return;
  app.panel.Paint(_drawList);
  // The panel paints only what changed; that must come to what a fresh painting gives.
  UI::DrawList fresh;
  const UI::Vec2 size = app.panel.size();
  UI::PaintTree(app.panel.root(), {0, 0, size.x, size.y}, app.resources, fresh);
  EXPECT_EQ(_drawList.commands().size(), fresh.commands().size());
  EXPECT_TRUE(_drawList == fresh) << "Painting what changed gave another list than a fresh painting";
  // Settle follows Update and is not called otherwise, so between two updates the list goes
  // through about twenty paintings on average.
  if (OneIn(20)) {
    _renderer.Update(_drawList, _viewport, _frame);
    _drawList.Settle();
  }
}

void Monkey::Note(std::string move) {
  // Logged at once as well, since a crash would never reach the summary that Roam prints at the
  // end.
  Log::Info("Monkey: {}", move);
  if (_lastMoves.size() == kMovesRemembered) _lastMoves.pop_front();
  _lastMoves.push_back(fmt::format("{:10.2f} s  {}", Now().count(), move));
}

}  // namespace Poker::Testing

// A test's hold on the phones and table servers that run in processes of their own (OnlineTest.h). What fails over
// there fails the test here.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Clock.h"
#include "support/Channel.h"
#include "support/ChildProcess.h"
#include "support/PuppetViews.h"
#include "support/TempFolder.h"

namespace Poker::Testing {

class Remote {
 public:
  static std::filesystem::path Program();

  const std::string& name() const { return _name; }
  bool isRunning() const { return _channel != nullptr; }

  // SIGKILL: it says goodbye to nobody.
  void Kill();

  // A frozen process neither runs nor reads, like one that has lost its network. Its clock stands still meanwhile.
  bool isFrozen = false;

 protected:
  explicit Remote(std::string name) : _name(std::move(name)) {}

  void Attach(std::unique_ptr<Channel> channel) { _channel = std::move(channel); }
  // Throws when the process is not running.
  nlohmann::json Ask(const char* command, const nlohmann::json& argument = {});
  void Advance(Duration span);

  // Whether it may end without having been told to.
  bool mayEnd = false;

 private:
  friend class Monkey;
  friend class OnlineTest;

  std::optional<nlohmann::json> TryAsk(const char* command, const nlohmann::json& argument);

  std::string _name;
  std::unique_ptr<Channel> _channel;
};

class RemoteTable final : public Remote {
 public:
  explicit RemoteTable(std::unique_ptr<Channel> channel);

  TableView Look() { return Ask("look"); }
};

// Paths and captions are those of UiDriver and TestClient.
class RemotePhone final : public Remote {
 public:
  RemotePhone(std::string name, const Channel& listener, ChildProcess::Environment environment);
  ~RemotePhone() { Quit(); }

  // Starts the game, also anew after Kill or Quit with the data it had, and returns once the menu is ready.
  void Launch();
  // Closes the game as a player would.
  void Quit();

  PhoneView Look() { return Ask("look"); }
  bool Shows(std::string_view text) { return Look().text.find(text) != std::string::npos; }
  bool CanTap(const std::string& path) { return Ask("canTap", path); }
  bool HasButton(const std::string& caption) { return Ask("hasButton", caption); }

  // Both scroll the element into view first.
  void Tap(const std::string& path) { Ask("tap", path); }
  void Type(const std::string& path, const std::string& text) { Ask("type", {{"path", path}, {"text", text}}); }
  void TapButton(const std::string& caption) { Ask("tapButton", caption); }
  void PressBack() { Ask("back"); }
  void SetPaused(bool paused) { Ask("pause", paused); }
  // A phone is idle after each launch.
  void Play(PlayStyle style) { Ask("play", style); }

  void SetCoins(int coins) { Ask("coins", coins); }
  void SetAvatar(int avatar) { Ask("profile", {{"name", name()}, {"avatar", avatar}}); }
  // As SaveScreenshots does.
  void Save(const std::string& picture);

 private:
  const Channel& _listener;
  TempFolder _data;
  ChildProcess::Environment _environment;
  std::optional<ChildProcess> _process;
};

}  // namespace Poker::Testing

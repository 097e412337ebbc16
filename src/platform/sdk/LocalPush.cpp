/*
 * One thread, started by Initialize, gathers notifications from the inbox folder and from Deliver
 * into `_waiting` and hands them to the listener. It does so only while a listener is set; until
 * then files and messages stay where they are. The listener is called with `_mutex` held, so it
 * must not call Deliver, SetListener or SetPermission, which lock it too.
 */
#include "platform/sdk/LocalPush.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/runtime/Files.h"
#include "platform/runtime/Task.h"

namespace Poker::Sdk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr auto kInboxInterval = 250ms;
constexpr std::uintmax_t kLargestNotification = 4096;

// A string loses its quotes, while an object such as {"senderName":"Ace"} is passed on as JSON
// text.
std::string TextOf(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::optional<PushNotification> ReadNotification(const fs::path& file) {
  // On an error file_size gives the largest possible number, so a file that has gone is turned
  // away here too.
  if (std::error_code error; fs::file_size(file, error) > kLargestNotification) return std::nullopt;
  // Broken JSON gives a discarded value, which is not an object and so fails the next test.
  const json message = json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (!message.is_object()) return std::nullopt;

  PushNotification notification{.title = TextOf(message.value("title", json(""))),
                                .body = TextOf(message.value("body", json("")))};
  if (const auto data = message.find("additionalData"); data != message.end() && data->is_object()) {
    notification.additionalData.emplace();
    for (const auto& [key, value] : data->items()) notification.additionalData->emplace(key, TextOf(value));
  }
  return notification;
}

// Takes the files in the order of their names. One that cannot be read stays, for it may still be being written.
void EmptyInbox(const fs::path& inbox, std::vector<PushNotification>& notifications) {
  std::error_code error;
  std::set<fs::path> files;
  for (fs::directory_iterator entry(inbox, error), end; entry != end; entry.increment(error)) {
    if (entry->path().extension() == ".json") files.insert(entry->path());
  }
  for (const fs::path& file : files) {
    auto notification = ReadNotification(file);
    // Only a file that was removed is passed on, or the next round would deliver it again.
    if (notification && fs::remove(file, error)) notifications.push_back(*std::move(notification));
  }
}

}  // namespace

void LocalPush::Deliver(PushNotification notification) {
  const std::scoped_lock lock(_mutex);
  _waiting.push_back(std::move(notification));
  _wake.notify_one();
}

void LocalPush::SetPermission(bool granted) {
  _permission = granted ? Permission::Granted : Permission::Refused;
  const std::scoped_lock lock(_mutex);
  if (_listener != nullptr) _listener->OnPermissionChanged(granted);
}

void LocalPush::Initialize(const PushOptions&) {
  if (_thread.joinable()) return;
  _subscriptionId = Files::KeptToken("push-id");
  const fs::path inbox = Files::DataFolder() / "push";
  Files::MakePrivateFolder(inbox);
  _thread = std::jthread([this, inbox](const std::stop_token& stop) { Run(stop, inbox); });
}

void LocalPush::SetListener(PushListener* listener) {
  // Taking the lock waits for a call in progress, so the old listener is not called once this
  // returns.
  const std::scoped_lock lock(_mutex);
  _listener = listener;
  _wake.notify_one();
}

void LocalPush::RequestPermission(std::function<void(bool)> answer) {
  const auto decide = [this, answer = std::move(answer)] {
    const bool granted = _permission != Permission::Refused;
    answer(granted);
    // The device's subscription is made only now, and whoever asked has had the time to listen for it.
    if (granted) SetPermission(true);
  };
  CallAfter(0s, _lifetime, decide, TimeBase::Unscaled);
}

void LocalPush::Run(const std::stop_token& stop, const fs::path& inbox) {
  std::unique_lock lock(_mutex);
  while (!stop.stop_requested()) {
    if (_listener != nullptr) {
      EmptyInbox(inbox, _waiting);
      for (const PushNotification& notification : std::exchange(_waiting, {})) {
        _listener->HandleNotification(notification);
      }
    }
    // The lock is free during the wait. Files give no signal, so the folder is looked at again
    // every 250 ms, while a message for a listener that is set, or a stop, ends the wait sooner.
    _wake.wait_for(lock, stop, kInboxInterval, [this] { return _listener != nullptr && !_waiting.empty(); });
  }
}

}  // namespace Poker::Sdk

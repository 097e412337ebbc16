// The remote configuration, and what follows from it at sign-in: the version gate, the share text and the notices that
// send the player to another store listing.
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/JSONHelper.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/ParseInt.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

// Read one key at a time by GetConfigData. If the fetched table lacks "cooldowntime", 3600 is
// served while the other fetched keys stay in use.
constexpr std::string_view kDefaultConfig = R"({
  "cooldowntime": 3600,
  "paidturncost": 200,
  "roomtype": {"roomtypes": [{"max": 500, "sb": 5}, {"max": 1000, "sb": 25}, {"max": 2000, "sb": 50},
                             {"max": 5000, "sb": 100}]},
  "gameversion": 1.0
})";

// Null when `object` has no such member, or is no object.
Json Member(const Json& object, const std::string& name) {
  // The search also ends at end() for a value that is no object, so lookups can be chained on a
  // null result, as ParseRedirectSystem does with its entry.
  const auto member = object.find(name);
  return member != object.end() ? *member : Json();
}

std::string TextMember(const Json& object, const std::string& name) {
  const Json member = Member(object, name);
  return member.is_string() ? member.get<std::string>() : "";
}

// "roomtype" is left to its one reader, the stakes list, which matches its keys in any letter case and has a list of
// its own for a value that it cannot use.
bool HasItsShape(std::string_view key, const Json& value) {
  if (key == GameUtils::TD_GAME_VERSION) return value.is_number();
  if (key == GameUtils::TD_COOLDOWNTIME || key == GameUtils::TD_PAIDTURNCOST) {
    // Takes whole numbers from 0 up to the largest int: 3600 passes, while -5, 1.5 and 3000000000
    // are refused.
    return value.is_number_unsigned() && std::in_range<int>(value.get<uint64_t>());
  }
  if (key == GameUtils::TD_ADSCONFIG) return value.is_object();
  if (key == GameUtils::TD_UPDATE_CONFIG_ARRAY || key == GameUtils::TD_APP_SHARE_URL_ARRAY) return value.is_array();
  if (key == "edgegapversion") return value.is_string();
  return true;
}

}  // namespace

void UGSManager::FetchGameConfig(ResultCallback callback) {
  // One callback is held at a time, so a second fetch started before the first answers replaces
  // it.
  _fetchConfigCallback = std::move(callback);
  _backend.FetchConfig(_session.Guard([this](const auto& response) { ONFetchGameConfig(response); }));
}

void UGSManager::ONFetchGameConfig(const Sdk::BackendResult<std::string>& response) {
  const auto config = response.error ? std::nullopt : JSONHelper::TryDeSerializeJSON<Json>(response.value);
  const bool success = config && config->is_object();
  if (success) {
    // Cleared only once the new text has proved to be an object; after a failed fetch the earlier
    // values stay in use.
    _gameConfig.clear();
    for (const auto& [key, value] : config->items()) {
      // A value of the wrong shape is left out, so GetConfigData finds no entry and turns to the
      // default.
      if (HasItsShape(key, value)) _gameConfig.emplace(key, JSONHelper::Write(value));
    }
  }
  // A copy is called, so the callback may start another fetch and replace the member. It runs
  // before the redirect notice, so at sign-in the overlay is gone and the version gate has run by
  // then.
  if (const ResultCallback callback = _fetchConfigCallback) callback(success);
  if (success) ParseRedirectSystem();
}

Json UGSManager::GetConfigData(const std::string& key) const {
  const auto fetched = _gameConfig.find(key);
  if (fetched != _gameConfig.end()) return JSONHelper::Parse(fetched->second);
  return Member(JSONHelper::Parse(kDefaultConfig), key);
}

std::string UGSManager::GetConfigText(const std::string& key) const {
  const Json value = GetConfigData(key);
  // Without this check a null would be written out as the word null.
  if (value.is_null()) return "";
  return value.is_string() ? value.get<std::string>() : JSONHelper::Write(value);
}

int UGSManager::GetConfigNumber(const std::string& key) const { return ParseInt(GetConfigText(key)).value_or(0); }

Json UGSManager::GetConfigDataFromArray(const std::string& key, int index) const {
  const Json array = GetConfigData(key);
  // The comparison handles the signed index and the unsigned size without conversion. For an array
  // of 2, indices 0 and 1 are served, and -1 and 2 give null.
  if (!array.is_array() || index < 0 || std::cmp_greater_equal(index, array.size())) return nullptr;
  return array[static_cast<size_t>(index)];
}

void UGSManager::ApplyVersionGate() const {
  // An equal version passes: with multiplayerGameVersion 5, a configured 5 returns here and a 6
  // brings up the dialog.
  if (GetConfigNumber(GameUtils::TD_GAME_VERSION) <= Facade::themeSettings()->multiplayerGameVersion) return;
  DialogBox::ForceHideToastMessage();
  DialogBox::ShowFinalDialogBox("Alert", "Update the game to the latest version to continue playing.", "Update",
                                [](bool, bool) { Facade::themeSettings()->platformDataAndroid.VisitStore(); });
}

void UGSManager::StoreShareText() const {
  const Json entry = GetConfigDataFromArray(GameUtils::TD_APP_SHARE_URL_ARRAY, Facade::themeSettings()->themeIndex);
  // A missing entry or a message that is no string leaves the stored share text as it was.
  if (const Json message = Member(entry, "message"); message.is_string()) {
    PlayerPreference::setShareUrlAvailablePlatformsMessage(message.get<std::string>());
  }
}

void UGSManager::ParseRedirectSystem() {
  const Json entry = GetConfigDataFromArray(GameUtils::TD_UPDATE_CONFIG_ARRAY, Facade::themeSettings()->themeIndex);
  if (entry.is_null()) return;
  const Json android = Member(entry, "android");
  // Only a JSON true counts; a missing member, the string "true" or the number 1 all give false.
  _suspended = Member(android, "suspended") == true;
  _forceUpdate = Member(android, "forceupdate") == true;
  _targetAppID = TextMember(android, "targetapp");
  // "forceupdate" alone shows nothing: the notice needs both "suspended" and a target listing.
  if (!_suspended || _targetAppID.empty()) return;

  constexpr const char* kHeader = "Update Game";
  constexpr const char* kMessage = "Please download the latest version now...";
  // The dialog may be answered after this component has gone, so the handler is tied to its
  // lifetime.
  const DialogCallback download = lifetime().Guard([this](bool response, bool /*cancelled*/) {
    if (response) DownloadNow();
  });
  // A forced update offers no "Later" and keeps the dialog up after the button is pressed.
  if (_forceUpdate) {
    DialogBox::ShowDialogBox(kHeader, kMessage, "Download", false, download, /*keepDialog=*/true);
  } else {
    DialogBox::ShowDialogBox(kHeader, kMessage, "Download", "Later", false, download);
  }
}

void UGSManager::DownloadNow() const { PlatformDataAndroid::VisitListing(_targetAppID); }

}  // namespace Poker

/*
 * Keeps preferences in a map in memory and turns them into a JSON object and back. The constructor
 * fills the map from the file, getters and setters touch memory alone, and a change reaches the
 * disk only through `Save`.
 */
#include "platform/runtime/PreferenceStore.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

namespace Poker {
namespace {

std::optional<PreferenceStore> sharedStore;

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Error("The preferences are unreadable: {}", error.what());
    // Loading may have stopped halfway, so the entries read before the failure are dropped too.
    _values.clear();
    // Moves the file out of the way so that a later `Save` does not replace what it held.
    SetAside();
  }
}

PreferenceStore& PreferenceStore::Shared() {
  if (!sharedStore) sharedStore.emplace(Files::DataFolder() / "preferences.json");
  return *sharedStore;
}

// Unsaved changes are lost, and references from `Shared` end here. The next call to `Shared` loads
// the file again.
void PreferenceStore::UnloadShared() { sharedStore.reset(); }

// Null both for an absent key and for a value of the other type, so the getters need a single
// test.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto entry = _values.find(key);
  return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const int* const value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* const value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::Load() {
  const auto text = Files::Read(_file);
  if (!text) return;
  const auto document = nlohmann::ordered_json::parse(*text);
  // `get_ref` throws unless the document is an object, so a file holding `[1]` counts as
  // unreadable.
  for (const auto& [key, value] : document.get_ref<const nlohmann::ordered_json::object_t&>()) {
    if (value.is_number_integer()) {
      SetInt(key, value.get<int>());
    } else {
      // Whatever is not an integer must be text: `true` or `1.5` throws here, and the whole file
      // is set aside.
      SetString(key, value.get<std::string>());
    }
  }
}

void PreferenceStore::SetAside() const { Files::SetAside(_file, "unreadable"); }

bool PreferenceStore::Save() const {
  auto document = nlohmann::ordered_json::object();
  for (const auto& entry : _values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  try {
    // Invalid UTF-8 is written as replacement characters. The strict handler would throw an error
    // that is no `std::system_error` and so would escape the `catch` below.
    Files::WriteAtomically(_file, document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return true;
  } catch (const std::system_error& error) {
    Log::Error("The preferences were not saved: {}", error.what());
    return false;
  }
}

}  // namespace Poker

// Integers and texts by key, held in memory and written to one file on `Save`.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Poker {

class PreferenceStore {
 public:
  // Loads the file if there is one. One that cannot be read is set aside under another name, and the store is empty.
  explicit PreferenceStore(std::filesystem::path file);

  // The store in the data folder, loaded at first use.
  static PreferenceStore& Shared();

  // Forgets what the shared store holds in memory, as the end of the process would.
  static void UnloadShared();

  // A key that is absent, or holds the other type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { _values[std::string(key)] = value; }
  void SetString(std::string_view key, std::string value) { _values[std::string(key)] = std::move(value); }
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  void DeleteAll() { _values.clear(); }

  // False, with the reason in the log and the earlier file untouched, when it could not be written.
  bool Save() const;

 private:
  void Load();
  void SetAside() const;

  template <class T>
  const T* Find(std::string_view key) const;

  std::filesystem::path _file;
  std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};

}  // namespace Poker

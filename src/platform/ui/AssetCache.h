// Keeps each parsed asset for the rest of the process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/AssetText.h"

namespace Poker::UI {

// `T` is made from an `AssetText`, and may load other assets of this cache meanwhile.
template <class T>
class AssetCache {
 public:
  explicit AssetCache(std::string_view ending) : _ending(ending) {}

  std::shared_ptr<const T> Load(std::string_view name, const SourceLocation& wantedAt) {
    if (const auto found = _assets.find(name); found != _assets.end()) {
      if (!found->second) throw AssetError(wantedAt, "\"" + found->first + "\" includes itself");
      return found->second;
    }
    const auto entry = _assets.emplace(name, nullptr).first;
    try {
      entry->second = std::make_shared<const T>(AssetText::Read(name, _ending, wantedAt));
    } catch (...) {
      _assets.erase(entry);
      throw;
    }
    return entry->second;
  }

 private:
  std::string _ending;
  std::map<std::string, std::shared_ptr<const T>, std::less<>> _assets;  // Null while it is being parsed.
};

}  // namespace Poker::UI

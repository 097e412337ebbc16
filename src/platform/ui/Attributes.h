// The attributes of one element in a layout document.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/AssetError.h"
#include "platform/ui/Color.h"

namespace Poker::UI {

// Each getter answers `fallback` for an absent attribute and throws `AssetError` for a malformed one. An attribute
// that its element never asks for is an error too.
class Attributes {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  Attributes() = default;
  explicit Attributes(Pairs pairs, SourceLocation where = {});

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::string GetString(std::string_view name, std::string_view fallback = {}) const;
  float GetFloat(std::string_view name, float fallback) const;
  int GetInt(std::string_view name, int fallback) const;
  bool GetBool(std::string_view name, bool fallback) const;
  Color GetColor(std::string_view name, Color fallback) const;

  // `GetEnum("size", Size::Small, {{"Small", Size::Small}, {"Large", Size::Large}})`.
  template <class T>
  T GetEnum(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string* text = Find(name);
    if (!text) return fallback;
    for (const auto& [word, value] : choices) {
      if (word == *text) return value;
    }
    Reject(name);
  }

  const SourceLocation& where() const { return _where; }

  // Throws when an attribute has not been asked for.
  void RequireAllRead() const;

 private:
  const std::string* Find(std::string_view name) const;
  [[noreturn]] void Reject(std::string_view name) const;

  Pairs _pairs;
  SourceLocation _where;
  mutable std::vector<bool> _read;
};

}  // namespace Poker::UI

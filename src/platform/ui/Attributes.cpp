/*
 * Turns an element's attribute texts into typed values and keeps track of which were asked for.
 * The getters go through Find, which marks a pair as read, and text that does not parse goes to
 * Reject. RequireAllRead judges by those marks, so it must come after the element has asked for
 * everything it knows.
 */
#include "platform/ui/Attributes.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/ui/CssValues.h"

namespace Poker::UI {

Attributes::Attributes(Pairs pairs, SourceLocation where)
    : _pairs(std::move(pairs)), _where(std::move(where)), _read(_pairs.size()) {}

std::string Attributes::GetString(std::string_view name, std::string_view fallback) const {
  const std::string* text = Find(name);
  return text ? *text : std::string(fallback);
}

float Attributes::GetFloat(std::string_view name, float fallback) const {
  const std::string* text = Find(name);
  const auto number = text ? TryParseNumber(*text) : fallback;
  if (!number) Reject(name);
  return *number;
}

int Attributes::GetInt(std::string_view name, int fallback) const {
  const std::string* text = Find(name);
  if (!text) return fallback;
  int number = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  // The whole text must be the number: "12px" stops at "p" and is rejected, as is a value too
  // large for an int.
  if (error != std::errc() || stop != end) Reject(name);
  return number;
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
  return GetEnum(name, fallback, {{"true", true}, {"false", false}});
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
  const std::string* text = Find(name);
  const auto color = text ? TryParseColor(*text) : fallback;
  if (!color) Reject(name);
  return *color;
}

void Attributes::RequireAllRead() const {
  for (std::size_t i = 0; i < _pairs.size(); ++i) {
    if (!_read[i]) throw AssetError(_where, fmt::format("unknown attribute \"{}\"", _pairs[i].first));
  }
}

// The first pair of a name wins. A repeated name leaves its later pair unread, so RequireAllRead
// reports it as unknown.
const std::string* Attributes::Find(std::string_view name) const {
  for (std::size_t i = 0; i < _pairs.size(); ++i) {
    if (_pairs[i].first != name) continue;
    _read[i] = true;
    return &_pairs[i].second;
  }
  return nullptr;
}

void Attributes::Reject(std::string_view name) const {
  throw AssetError(_where, fmt::format(R"("{}" is not a valid {})", GetString(name), name));
}

}  // namespace Poker::UI

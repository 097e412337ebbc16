/*
 * Loads an asset's text and records the offset of each line break once, so that Locate can turn an
 * offset into a line number by binary search.
 */
#include "platform/ui/AssetText.h"

#include <algorithm>

#include "platform/runtime/Assets.h"
#include "platform/runtime/Files.h"

namespace Poker::UI {

AssetText::AssetText(std::string text, std::string file) : _text(std::move(text)), _file(std::move(file)) {
  for (std::size_t i = 0; i < _text.size(); ++i) {
    if (_text[i] == '\n') _lineBreaks.push_back(i);
  }
}

AssetText AssetText::Read(std::string_view name, std::string_view ending, const SourceLocation& wantedAt) {
  std::string file = std::string(name).append(ending);
  const auto path = Assets::Find(name, {ending});
  auto text = path ? Files::Read(*path) : std::nullopt;
  if (!text) throw AssetError(wantedAt, "missing asset \"" + file + "\"");
  return {std::move(*text), std::move(file)};
}

SourceLocation AssetText::Locate(std::size_t offset) const {
  return {_file, 1 + static_cast<int>(std::ranges::lower_bound(_lineBreaks, offset) - _lineBreaks.begin())};
}

}  // namespace Poker::UI

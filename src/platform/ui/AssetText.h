// The text of a layout document or style sheet, which can tell where each part of it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/AssetError.h"

namespace Poker::UI {

class AssetText {
 public:
  AssetText(std::string text, std::string file);

  // Reads the asset `name` + `ending`. Throws `AssetError`, blaming `wantedAt`, when there is none.
  static AssetText Read(std::string_view name, std::string_view ending, const SourceLocation& wantedAt);

  const std::string& text() const { return _text; }
  const std::string& file() const { return _file; }
  SourceLocation Locate(std::size_t offset) const;

 private:
  std::string _text;
  std::string _file;
  std::vector<std::size_t> _lineBreaks;
};

// Stands for a request that comes from code and not from another asset.
inline SourceLocation RequestedByCode() { return {"<code>", 0}; }

}  // namespace Poker::UI

// The error that a faulty layout document or style sheet raises.
#pragma once

#include <stdexcept>
#include <string>

namespace Poker::UI {

// Where something was written.
struct SourceLocation {
  std::string file{};
  int line = 0;

  // "file:line".
  std::string ToString() const { return file + ":" + std::to_string(line); }
};

class AssetError : public std::runtime_error {
 public:
  AssetError(const SourceLocation& where, const std::string& message)
      : std::runtime_error(where.ToString() + ": " + message) {}
};

}  // namespace Poker::UI

/*
 * Creates a randomly named folder in the system's temporary directory and deletes it on
 * destruction, ignoring errors there because a destructor must not throw.
 */
#include "support/TempFolder.h"

#include "platform/runtime/Random.h"

namespace Poker::Testing {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / ("poker-" + Random::SecureToken(8))) {
  std::filesystem::create_directory(_path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Poker::Testing

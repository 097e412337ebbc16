/*
 * Joins a resource path to the assets folder and tries the endings in the order given, so an
 * earlier ending wins when several files exist.
 */
#include "platform/runtime/Assets.h"

#include "platform/runtime/Settings.h"

namespace Poker::Assets {

std::filesystem::path Root() { return Settings::Get().assetsDir; }

std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                          std::initializer_list<std::string_view> endings) {
  for (const std::string_view ending : endings) {
    std::filesystem::path file = Root() / resourcePath;
    file += ending;
    // Taking an error code makes a path that cannot be examined count as absent instead of
    // throwing.
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

}  // namespace Poker::Assets

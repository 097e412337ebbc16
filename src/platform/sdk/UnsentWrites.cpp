/*
 * Holds the pending bodies in memory and mirrors them to one JSON file. The constructor loads that
 * file, and Keep and Forget write it anew when they change something.
 */
#include "platform/sdk/UnsentWrites.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

namespace Poker::Sdk {

UnsentWrites::UnsentWrites(std::filesystem::path file) : _file(std::move(file)) {
  try {
    // If reading or parsing throws, the assignment never happens and the map stays empty.
    if (const auto text = Files::Read(_file)) _bodies = nlohmann::json::parse(*text).get<Bodies>();
  } catch (const std::exception& error) {
    Log::Error("The unsent writes are unreadable: {}", error.what());
  }
}

void UnsentWrites::Keep(const std::string& path, const std::string& body) {
  if (std::exchange(_bodies[path], body) != body) Save();
}

void UnsentWrites::Forget(const std::string& path) {
  if (_bodies.erase(path) > 0) Save();
}

void UnsentWrites::Save() const {
  try {
    if (_bodies.empty()) {
      // No entries means no file, which the constructor takes as none.
      std::filesystem::remove(_file);
    } else {
      Files::WriteAtomically(_file, nlohmann::json(_bodies).dump());
    }
  } catch (const std::system_error& error) {
    Log::Error("The unsent writes were not saved: {}", error.what());
  }
}

}  // namespace Poker::Sdk

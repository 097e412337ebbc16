// The matchmaking tickets that have been filed. No server is ever assigned to one, since the game finds its tables in
// the list of deployments. Safe to call from any thread.
#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>

#include "platform/runtime/Random.h"

namespace Poker::LocalServices {

class TicketBook {
 public:
  // Returns the new ticket's id. The oldest ticket makes room when the book is full.
  std::string File() {
    const std::scoped_lock lock(_mutex);
    if (_ids.size() == kMaxTickets) _ids.pop_front();
    return _ids.emplace_back(Random::SecureToken(kIdBytes));
  }

  bool Holds(const std::string& id) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::find(_ids, id) != _ids.end();
  }

  bool Remove(const std::string& id) {
    const std::scoped_lock lock(_mutex);
    return std::erase(_ids, id) > 0;
  }

 private:
  static constexpr size_t kMaxTickets = 1024;
  static constexpr size_t kIdBytes = 16;

  std::mutex _mutex;
  std::deque<std::string> _ids;
};

}  // namespace Poker::LocalServices

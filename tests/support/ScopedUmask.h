// Gives the process another umask while it lives, as a launcher may do to the game.
#pragma once

#include <sys/stat.h>

namespace Poker::Testing {

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : _usual(::umask(mask)) {}
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;
  ~ScopedUmask() { ::umask(_usual); }

 private:
  mode_t _usual;
};

}  // namespace Poker::Testing

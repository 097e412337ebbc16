// Names for new players and computer players.
#pragma once

#include <string>

namespace Poker::Sdk {

class NameGenerator {
 public:
  virtual ~NameGenerator() = default;

  // `type` selects one of the generator's styles of name.
  virtual std::string GetRandomName(int type) = 0;
};

}  // namespace Poker::Sdk

// Stands in for the name generator. Whatever the type, it gives first names and nicknames short enough for a seat.
#pragma once

#include "platform/sdk/NameGenerator.h"

namespace Poker::Sdk {

class LocalNameGenerator final : public NameGenerator {
 public:
  std::string GetRandomName(int type) override;
};

}  // namespace Poker::Sdk

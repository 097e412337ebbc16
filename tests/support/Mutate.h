// Damages a well-formed packet a little, which gets further into a decoder than noise does.
#pragma once

#include "platform/net/Wire.h"
#include "platform/runtime/Random.h"

namespace Poker::Testing {

inline Net::Bytes Mutate(Net::Bytes bytes, Random& random) {
  const auto anyByte = [&] { return static_cast<std::uint8_t>(random.Next(2) == 0 ? random.Next(8) : random()); };
  for (int edits = random.Next(1, 4); edits > 0 && !bytes.empty(); --edits) {
    const auto position = bytes.begin() + random.Next(static_cast<int>(bytes.size()));
    switch (random.Next(6)) {
      case 0:
        bytes.erase(position, bytes.end());
        break;
      case 1:
        bytes.insert(position, anyByte());
        break;
      default:
        *position = anyByte();
    }
  }
  return bytes;
}

}  // namespace Poker::Testing

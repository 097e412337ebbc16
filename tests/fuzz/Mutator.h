// Changes an input in ways that know its format. Byte-level changes alone would nearly all stop at the first length or
// bracket, and most targets are too slow to waste runs on that.
#pragma once

#include <cstdint>

#include "fuzz/FuzzTarget.h"
#include "platform/runtime/Random.h"

namespace Poker::Fuzzing {

class Mutator {
 public:
  // The fuzzing engine's own change to plain bytes.
  using Scramble = Bytes (*)(Bytes);

  Mutator(std::uint64_t seed, Scramble scramble) : _random(seed), _scramble(scramble) {}

  Bytes Mutate(FuzzTarget::Format format, Bytes input);

 private:
  Bytes MutateJson(Bytes text);
  Bytes MutateConversation(const Bytes& input);
  Bytes MutatePacket(Bytes packet);
  void MutateValues(Bytes& values);
  int EdgyNumber();
  int PlausibleNumber();
  bool OneIn(int chances) { return _random.Next(chances) == 0; }
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(_random.Next(static_cast<int>(count))); }

  Random _random;
  Scramble _scramble;
};

// The first text among encoded values that is a JSON object; empty when there is none.
ByteView FindJson(ByteView values);

}  // namespace Poker::Fuzzing

// The input of the targets that read network messages: what one side of a table says, and when.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "foundation/GameModes.h"
#include "platform/net/Wire.h"
#include "platform/runtime/Clock.h"

namespace Poker::Fuzzing {

struct Conversation {
  static constexpr Duration kTick = 50ms;

  struct Line {
    std::uint8_t ticksBefore = 0;
    // To a server: the player who sends. To a client: a bit for each button that its player tries first.
    std::uint8_t actor = 0;
    Net::Bytes packet{};
  };

  // The table that a client asks for. A server learns it from the packets.
  RuleMode rule = RuleMode::TexasHoldEm;
  bool isPrivate = false;
  std::vector<Line> lines{};
};

auto WireFields(Net::Is<Conversation::Line> auto& line) { return std::tie(line.ticksBefore, line.actor, line.packet); }
auto WireFields(Net::Is<Conversation> auto& talk) { return std::tie(talk.rule, talk.isPrivate, talk.lines); }

}  // namespace Poker::Fuzzing

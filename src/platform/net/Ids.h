// The numbers by which connections, network objects and their members are known on both sides.
#pragma once

#include <cstdint>

namespace Poker::Net {

// A connection. The server counts them up from 1 and never reuses one.
using ClientId = std::uint64_t;
inline constexpr ClientId kServerId = 0;

using ObjectId = std::uint32_t;

// The position of a variable or a remote call among those of its object, in declaration order.
using MemberIndex = std::uint8_t;

}  // namespace Poker::Net

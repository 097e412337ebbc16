/*
 * Writes a seat as one line of text, with every field labelled.
 */
#include "table/PlayerDetail.h"

#include <fmt/core.h>

namespace Poker::Core {

std::string PlayerDetail::ToString() const {
  // fmt by itself would print a bool in lower case.
  const auto text = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format(
      "seatId: {}; amount: {}; ugsID: {}; isAI: {}; pName: {}; guestAvatarId: {}; isActive:{}; fakPlayer: {}", seatId,
      amount, ugsID, text(isAI), pName, guestAvatarId, text(isActive), text(fakePlayer));
}

}  // namespace Poker::Core

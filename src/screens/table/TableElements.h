#pragma once

namespace Poker {

// Lets layout documents hold the table, chat, pause and rules screens.
void RegisterTableElements();

}  // namespace Poker

// Makes the menu, profile and sign-up screens known to the layout documents.
#pragma once

namespace Poker {

void RegisterMenuElements();

}  // namespace Poker

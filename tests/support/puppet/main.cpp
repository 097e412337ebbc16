// poker-puppet: the game's two roles on a clock that a test steps. POKER_ROLE chooses, as it does for the game.
#include "support/puppet/Puppet.h"

int main() {
  using Poker::Testing::Puppet;
  const bool isServer = Poker::Settings::Get().role == Poker::Settings::Role::Server;
  (isServer ? Puppet::MakeTableServer() : Puppet::MakePhone())->Run();
}

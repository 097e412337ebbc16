// The offer of coins for watching an advert, from the question to the payment.
#pragma once

#include "platform/runtime/Task.h"

namespace Poker {

class FreeCoinsOffer {
 public:
  void Show();
  // Pays what watched adverts have earned and nothing has paid yet.
  void Settle();

  const Lifetime& lifetime() const { return _lifetime; }

 private:
  Task PlayAdvert();
  Task Reward(int amount);

  int _owed = 0;
  Lifetime _lifetime;
};

}  // namespace Poker

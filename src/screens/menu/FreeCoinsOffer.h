// The offer of coins for watching an advert, from the question to the payment.
#pragma once

#include "platform/runtime/Cancellation.h"

namespace Poker {

class FreeCoinsOffer {
 public:
  void Show();
  // Pays what a watched advert has earned and its dialog has not paid yet.
  void Settle();

 private:
  void PlayAdvert();
  void Announce(int amount);

  int _owed = 0;
  Lifetime _lifetime;
};

}  // namespace Poker

// The whole game with its real screens, which finds its tables through a scripted hosting API. It is
// launched once and returns to the menu after each input, so a fault may need the inputs before it to show.
#pragma once

#include <string>

#include "foundation/GameModes.h"
#include "fuzz/FuzzTarget.h"
#include "support/AppTest.h"
#include "support/FakeVendor.h"

namespace Poker::Fuzzing {

class PhoneRig : public Standalone<Testing::AppTest> {
 public:
  enum class Way { RandomTable, JoinRoom, CreateRoom };

  PhoneRig();

  // As the menu does, at the stakes and with the code of TableRig.
  static void GoToTable(Way way, RuleMode rule);
  void TapIfPossible(const std::string& path);
  void ReturnToMenu();

  Testing::FakeVendor hosting;
};

}  // namespace Poker::Fuzzing

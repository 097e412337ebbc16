// The real table server's scene in the fuzzer's own process, made anew for each input.
#pragma once

#include <cstdint>

#include "fuzz/FuzzTarget.h"
#include "support/RuntimeTest.h"

namespace Poker::Fuzzing {

class TableRig : public Standalone<Testing::RuntimeTest> {
 public:
  static constexpr int kSmallBlind = 25;
  static constexpr int kBuyIn = 500;
  static constexpr const char* kRoomCode = "4821";

  TableRig();

  // Returns the server's port. It deals the same cards every time.
  std::uint16_t Open();
  // Checks what must hold whatever the table was sent.
  void Close();

  // Lets packets go to and fro while no time passes.
  static void Settle();
};

}  // namespace Poker::Fuzzing

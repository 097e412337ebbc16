// The program behind scripts/monkey: `monkey HOURS SEED`.
#include <cstdlib>
#include <iostream>

#include "support/Monkey.h"

namespace Poker::Testing {
namespace {

Seconds span;
std::uint64_t seed = 0;

TEST_F(Monkey, Roams) { Roam(seed, span); }

}  // namespace
}  // namespace Poker::Testing

int main(int argc, char** argv) {
  using namespace Poker::Testing;
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of argv by now, so the count covers just the
  // program's name and the two arguments.
  if (argc == 3) {
    span = std::strtod(argv[1], nullptr) * std::chrono::hours(1);
    seed = std::strtoull(argv[2], nullptr, 10);
  }
  // strtod gives 0 for text without a number, so that ends in the usage line too.
  if (span.count() > 0) return RUN_ALL_TESTS();
  std::cerr << "Usage: monkey HOURS SEED\n";
  return EXIT_FAILURE;
}

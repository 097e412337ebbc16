/*
 * Checks that a computer player gets a name nobody at the table has. A name generator with a fixed
 * stock replaces the real one in the SDK bundle, which makes the draws predictable, and each case
 * compares the chosen name with the names already seated.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Bundle.h"
#include "services/ComputerProfile.h"
#include "services/DeviceServices.h"
#include "support/FoundationTest.h"

namespace Poker::Testing {
namespace {

// A generator with a small stock, which gives the same names again and again.
class RepeatingNames final : public Sdk::NameGenerator {
 public:
  explicit RepeatingNames(std::vector<std::string> names) : _names(std::move(names)) {}

  // Starts again at the first name when the stock runs out. The stock must not be empty, since the
  // index is a remainder by its size.
  std::string GetRandomName(int /*type*/) override { return _names[_drawn++ % _names.size()]; }

 private:
  std::vector<std::string> _names;
  std::size_t _drawn = 0;
};

class ComputerProfileTest : public FoundationTest {
 protected:
  Sdk::Bundle sdk;
  // Declared after the bundle it is built from. The test swaps the generator in that bundle later
  // and expects the new one to be used.
  DeviceServices& devices = scene().Add<DeviceServices>(sdk);
};

TEST_F(ComputerProfileTest, AComputerPlayerTakesNoNameThatTheTableHasAlready) {
  const struct {
    const char* situation;
    std::vector<std::string> generated;
    std::vector<std::string> atTable;
    const char* expected;
  } cases[] = {
      {"a free name", {"Basil", "Cleo"}, {"Ada"}, "Basil"},
      {"a taken name is drawn again", {"Basil", "Basil", "Ada", "Cleo"}, {"Ada", "Basil"}, "Cleo"},
      {"a generator that knows only taken names has them numbered", {"Basil"}, {"Basil", "Basil2"}, "Basil3"},
  };
  // In the second case three draws hit taken names before "Cleo" is free. In the third no draw can
  // succeed, so numbers are tried from 2 on: "Basil2" is taken and "Basil3" is free.
  for (const auto& [situation, generated, atTable, expected] : cases) {
    sdk.names = std::make_unique<RepeatingNames>(generated);
    EXPECT_EQ(RandomComputerProfile(atTable).playerName, expected) << situation;
  }
}

}  // namespace
}  // namespace Poker::Testing

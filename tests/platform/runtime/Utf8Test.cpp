/*
 * Checks that text is counted and cut by whole characters and that malformed bytes are replaced.
 */
#include "platform/runtime/Utf8.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

TEST(Utf8Test, NeverCutsACharacter) {
  // The characters take 1, 2, 3 and 4 bytes, so a limit of nine bytes stops after six.
  const std::string text = "aé♠🂡";
  EXPECT_EQ(Utf8::Length(text), 4U);
  EXPECT_EQ(Utf8::Prefix(text, 3), "aé♠");
  EXPECT_EQ(Utf8::PrefixBytes(text, 9), "aé♠");
  EXPECT_EQ(Utf8::PrefixBytes(text, 3), "aé");
  EXPECT_EQ(Utf8::Sanitize(text), text);
}

TEST(Utf8Test, ReplacesStrayOverlongSurrogateAndCutSequences) {
  EXPECT_EQ(Utf8::Sanitize("\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x99"), "�|��|���|��");
}

}  // namespace
}  // namespace Poker

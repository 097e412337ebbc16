/*
 * Checks how JSON becomes records and arrays and goes back to text or into files. Readers keep
 * defaults for what is absent but refuse what is malformed or of the wrong type or range.
 */
#include "foundation/JSONHelper.h"

#include "foundation/GameInfo.h"
#include "support/RuntimeTest.h"

namespace Poker {
namespace {

using namespace std::string_literals;
using JSONHelperTest = Testing::RuntimeTest;

TEST_F(JSONHelperTest, MissingNullAndUnknownMembersLeaveTheDefaults) {
  EXPECT_EQ(JSONHelper::DeSerializeJSON<GameInfo>(R"({"coins":9,"userID":null,"other":[1]})"), GameInfo{.coins = 9});
}

TEST_F(JSONHelperTest, TextThatIsNotTheRecordIsRefused) {
  // The nesting sits under an unknown member, which would otherwise be skipped, so depth alone
  // must cause the refusal.
  const std::string deep = R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Cut to 32 bits, 4294967301 would turn into 5, and 4294967296 into rule 0, which exists.
  for (const std::string& text : {""s, "{"s, "[]"s, "null"s, R"({"coins":"9"})"s, R"({"coins":1.5})"s,
                                  R"({"coins":4294967301})"s, R"({"coins":-2147483649})"s, R"({"coins":1e999})"s,
                                  R"({"ruleMode":4294967296})"s, R"({"isHost":1})"s, "{\"userID\":\"\xff\"}"s, deep}) {
    EXPECT_EQ(JSONHelper::TryDeSerializeJSON<GameInfo>(text), std::nullopt) << text.substr(0, 40);
  }
}

TEST_F(JSONHelperTest, BrokenTextInARecordIsStillWritten) {
  // The stray byte is replaced by U+FFFD, so the written text can be read back.
  const std::string text = JSONHelper::SerializeJSON(GameInfo{.userID = "a\xff"});
  EXPECT_EQ(JSONHelper::DeSerializeJSON<GameInfo>(text).userID, "a\uFFFD");
}

TEST_F(JSONHelperTest, ArraysTravelInAWrapper) {
  EXPECT_EQ(JSONHelper::ArrayToJson<int>({1, 2, 3}), R"({"array":[1,2,3]})");
  EXPECT_EQ(JSONHelper::ArrayToJson<int>({}), R"({"array":[]})");
  EXPECT_EQ(JSONHelper::GetJsonArray<int>(R"({"array":[1,2]})"), (std::vector{1, 2}));
  // A missing array reads as empty, while text that is not JSON throws.
  EXPECT_TRUE(JSONHelper::GetJsonArray<int>("{}").empty());
  EXPECT_THROW(JSONHelper::GetJsonArray<int>("array"), std::invalid_argument);
}

TEST_F(JSONHelperTest, FilesAreReadBackInAnyUnicodeEncoding) {
  EXPECT_FALSE(JSONHelper::LoadJSON("notes").has_value());
  // The forms are UTF-8 without and with a byte order mark, UTF-16 in both byte orders, and
  // UTF-32. The UTF-32 mark begins with the same two bytes as the first UTF-16 mark, so it has to
  // be tested for first.
  for (const std::string& joker :
       {"\"🃏\""s, "\xEF\xBB\xBF\"🃏\""s, "\xFF\xFE\"\0\x3C\xD8\xCF\xDC\"\0"s, "\xFE\xFF\0\"\xD8\x3C\xDC\xCF\0\""s,
        "\xFF\xFE\0\0\"\0\0\0\xCF\xF0\x01\0\"\0\0\0"s}) {
    JSONHelper::SaveJSON("notes", joker);
    EXPECT_EQ(JSONHelper::LoadJSON("notes").value().get<std::string>(), "🃏");
  }
  EXPECT_EQ(JSONHelper::path, dataFolder.path() / "notes.json");

  JSONHelper::SaveJSON("notes", "{");
  // A broken file throws, unlike a missing one, which gives no value.
  EXPECT_THROW(JSONHelper::LoadJSON("notes"), std::invalid_argument);
}

}  // namespace
}  // namespace Poker

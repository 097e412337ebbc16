/*
 * Checks that the table's JSON texts can be read and written without changing a byte, and that bad
 * input is turned down without an exception. Known texts go through a reader and back through its
 * writer. Random pots and hands are written twice, once by the direct writers and once through a
 * JSON tree, and the results compared. The readers return an optional value, so a text of the
 * wrong shape shows up as an empty result.
 */
#include "table/GameJson.h"

#include <gtest/gtest.h>

#include <random>

#include "foundation/JSONHelper.h"

namespace Poker::Core {
namespace {

// The comparison is byte for byte, so the order of the fields and the lack of spaces are part of
// the format.
constexpr std::string_view kSnapshot =
    R"({"cCards":[12,40,7],"currentBid":20,"potAmount":40,"dealerId":0,"smallBlindId":0,"bigBlindId":1,)"
    R"("currentPlayerId":1,"playerStates":[{"playerName":"Player1","avatarIndex":3,"ugsId":"","seatId":0,)"
    R"("handAmount":460,"betAmount":20,"folded":false,"allIn":false,"cardsInHand":[5,44],"handRank":8,)"
    R"("isActive":true,"isOutOfFunds":false,"lastAction":2}],"canCall":true,"canRaise":true,"canCheck":false,)"
    R"("canAllIn":true,"maxHandRaise":480,"minHandRaise":40,"gameplayState":2,)"
    R"("potsHolder":{"pots":[{"id":0,"eligibilePlayerIds":[0,1],"amount":300}]}})";

TEST(GameJsonTest, EveryTextSurvivesARoundTrip) {
  EXPECT_EQ(WriteGameData(ReadGameData(kSnapshot).value()), kSnapshot);
  for (const char* text : {R"({"pots":[{"id":1,"eligibilePlayerIds":[1,2],"amount":200}]})", R"({"pots":[]})"}) {
    EXPECT_EQ(WritePots(ReadPots(text).value()), text);
  }
  for (const char* text :
       {R"({"handTypes":[{"seatId":0,"handType":8},{"seatId":2,"handType":5}]})", R"({"handTypes":[]})"}) {
    EXPECT_EQ(WriteBestHands(ReadBestHands(text).value()), text);
  }
  // Unlike the other texts, this one has a space after each colon but none after the commas, and
  // the writer must keep it that way.
  for (const char* text :
       {R"({"Data": [{"seatId": 0,"handAmount": 1250},{"seatId": 1,"handAmount": 0}]})", R"({"Data": []})"}) {
    EXPECT_EQ(WriteFinalStacks(ReadFinalStacks(text).value()), text);
  }
  const char* seats = R"([{"seatId":1,"amount":500,"isAI":false,"pName":"Zoë \"Z\"","ugsID":"abc","guestAvatarId":4,)"
                      R"("isActive":true,"fakePlayer":false}])";
  EXPECT_EQ(WriteSeatList(ReadSeatList(seats).value()), seats);
}

// The pots and the best hands are written without a JSON tree; the text must stay the one the tree gives.
TEST(GameJsonTest, TextsWrittenDirectlyAreTheJsonTreesText) {
  // The fixed seed repeats the same cases on every run, so a failing round can be reproduced.
  std::mt19937 rng(5);
  const auto draw = [&rng](int low, int high) { return std::uniform_int_distribution(low, high)(rng); };
  for (int round = 0; round < 2000; ++round) {
    PotsHolder holder;
    Json pots = Json::array();
    Json potsInPlay = Json::array();
    for (int count = draw(0, 5); count > 0; --count) {
      // Now and then an empty pot, which the pots in play leave out.
      Pot pot{.id = draw(-3, 12), .amount = draw(0, 3) == 0 ? 0 : draw(-1000, 2'000'000'000)};
      for (int seats = draw(0, 9); seats > 0; --seats) pot.eligibilePlayerIds.push_back(draw(-1, 9));
      Json tree = Json::object();
      tree["id"] = pot.id;
      tree["eligibilePlayerIds"] = pot.eligibilePlayerIds;
      tree["amount"] = pot.amount;
      pots.push_back(tree);
      if (pot.amount != 0) potsInPlay.push_back(tree);
      // The pot is moved away here, so the tree and the test for an empty amount must have read it
      // before.
      holder.pots.push_back(std::move(pot));
    }
    EXPECT_EQ(WritePots(holder), JSONHelper::Write(Json{{"pots", pots}}));
    EXPECT_EQ(WritePotsInPlay(holder.pots), JSONHelper::Write(Json{{"pots", potsInPlay}}));

    BestPossibleHands hands;
    Json handTypes = Json::array();
    for (int count = draw(0, 9); count > 0; --count) {
      const HandData& hand = hands.handTypes.emplace_back(HandData{draw(-1, 9), draw(-1, 7462)});
      handTypes.push_back(Json{{"seatId", hand.seatId}, {"handType", hand.handType}});
    }
    EXPECT_EQ(WriteBestHands(hands), JSONHelper::Write(Json{{"handTypes", handTypes}}));
  }
}

TEST(GameJsonTest, ANameThatIsNotUtf8StillTravels) {
  // The byte FF never occurs in valid UTF-8. Only the amount is compared, as the test does not
  // demand that the name comes back unchanged.
  EXPECT_EQ(ReadSeatList(WriteSeatList({{.amount = 7, .pName = "a\xFF"}})).value().at(0).amount, 7);
}

TEST(GameJsonTest, TextsOfTheWrongShapeGiveNothing) {
  // Every text goes to all five readers, and one that accepts it fails the check. The cases
  // include 100,000 unclosed brackets, which would exhaust a reader that recurses without limit,
  // and numbers too large for an int.
  for (const std::string& text :
       std::vector<std::string>{"", "null", "7", "[1]", "{", std::string(100'000, '['),
                                R"({"pots":3,"handTypes":[3],"Data":[{"seatId":"0"}],"cCards":[1e99]})",
                                R"({"pots":[{"amount":99999999999}],"handTypes":{},"Data":1,"playerStates":[[]]})"}) {
    EXPECT_FALSE(ReadPots(text) || ReadBestHands(text) || ReadFinalStacks(text) || ReadSeatList(text) ||
                 ReadGameData(text))
        << text.substr(0, 80);
  }
  // Unknown fields are skipped and absent ones keep their defaults, so this is a valid, empty
  // state and not an error.
  EXPECT_EQ(ReadGameData(R"({"unknown":1})"), GameData{});
}

TEST(GameJsonTest, DamagedTextsNeverThrow) {
  std::mt19937 rng(3);
  for (int round = 0; round < 3000; ++round) {
    std::string text(kSnapshot);
    // Even rounds write a random byte, which mostly breaks the syntax; odd rounds copy a character
    // from elsewhere in the text, which stays closer to valid JSON.
    text[rng() % text.size()] = round % 2 == 0 ? static_cast<char>(rng()) : text[rng() % text.size()];
    text.erase(rng() % text.size(), rng() % 4);
    EXPECT_NO_THROW(ReadGameData(text)) << text;
  }
}

}  // namespace
}  // namespace Poker::Core

/*
 * Checks display names, bet limits, the device id, the JSON form of two records and the online
 * check. All but the last are plain calls with fixed results. The online check talks to a small
 * HTTP server on another thread, whose status and request count are shared with the test through
 * atomics.
 */
#include "foundation/GameUtils.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "foundation/GameInfo.h"
#include "foundation/JSONHelper.h"
#include "platform/net/Dns.h"
#include "support/FoundationTest.h"

namespace Poker {
namespace {

using GameUtilsTest = Testing::FoundationTest;

TEST_F(GameUtilsTest, DisplayNamesNeverFail) {
  EXPECT_EQ(GameUtils::GetStylizedGameRule(RuleMode::FoldOrAllIn), "All-In or Fold");
  EXPECT_EQ(GameUtils::GetStylizedGameRule(RuleMode::None), "None");
  // A value without a name is written as its number.
  EXPECT_EQ(GameUtils::GetStylizedGameRule(static_cast<RuleMode>(-3)), "-3");
  EXPECT_EQ(GameUtils::GetStylizedHandRank(0), "Royal Flush");
  EXPECT_EQ(GameUtils::GetStylizedHandRank(9), "High Card");
  EXPECT_EQ(GameUtils::GetStylizedHandRank(10), "");
  EXPECT_EQ(GameUtils::GetStylizedHandRank(-1), "");
}

TEST_F(GameUtilsTest, TheRoundLimitGrowsWithEachRound) {
  GameUtils::tableRule = {RuleMode::Omaha, 1000, 5};
  // The limit is 1000 divided by 5, 4, 3, 2 and 1 in turn, so round 2 gives 333. The limit itself
  // is already too much. The round is raised only in the second check, so that both use the same
  // one.
  for (int round = 0; const int limit : {200, 250, 333, 500, 1000}) {
    EXPECT_TRUE(GameUtils::IsWithRoundLimits(limit - 1, round));
    EXPECT_FALSE(GameUtils::IsWithRoundLimits(limit, round++));
  }
  GameUtils::tableRule.selectedRuleMode = RuleMode::FoldOrAllIn;
  // Under this rule even 5000 passes in round 0, where the limit was 200 before.
  EXPECT_TRUE(GameUtils::IsWithRoundLimits(5000, 0));
}

TEST_F(GameUtilsTest, TheDeviceIdIsShortAndStays) {
  EXPECT_EQ(GameUtils::GetDeviceID().size(), 25U);
  EXPECT_EQ(GameUtils::GetDeviceID(), GameUtils::GetDeviceID());
}

TEST_F(GameUtilsTest, RecordsKeepTheirWireForm) {
  const GameUtils::PlayerState seat{.playerName = "A\"b", .seatId = 2, .handAmount = 480, .isActive = true};
  // The exact text pins the order of the members and the writing of enumerations as numbers.
  // Changing either would break whoever reads the old form.
  EXPECT_EQ(seat.ToString(),
            R"({"playerName":"A\"b","avatarIndex":0,"ugsId":"","seatId":2,"handAmount":480,"betAmount":0,)"
            R"("folded":false,"allIn":false,"cardsInHand":[],"handRank":-1,"isActive":true,"isOutOfFunds":false,)"
            R"("lastAction":5})");
  EXPECT_EQ(JSONHelper::DeSerializeJSON<GameUtils::PlayerState>(seat.ToString()), seat);

  const GameInfo info{.ruleMode = RuleMode::SitAndGo, .userID = "u", .coins = 7, .roomCode = "4821", .isHost = true};
  EXPECT_EQ(GameUtils::ToJson(info),
            R"({"ruleMode":3,"gameMode":0,"userID":"u","coins":7,"isPrivateGameHost":false,"smallBlind":0,)"
            R"("minBuyIn":0,"currentNumberOfPlayers":2,"roomCode":"4821","isHost":true})");
  EXPECT_EQ(JSONHelper::DeSerializeJSON<GameInfo>(GameUtils::ToJson(info)), info);
  EXPECT_TRUE(info.ToString().starts_with("GameInfo: \n- gameMode:   OnlineRandom\n- ruleMode:   SitAndGo\n"));
}

TEST_F(GameUtilsTest, OnlyAnAnswerOf200CountsAsOnline) {
  const auto isOnline = [](bool mildCheck) {
    std::optional<bool> answer;
    GameUtils::CheckInternetConnection([&](bool online) { answer = online; }, 10s, mildCheck);
    // The callback writes to a local variable, so it must have run before the check returns;
    // otherwise value() throws.
    return answer.value();
  };
  std::atomic status = 200;
  std::atomic requests = 0;
  httplib::Server backend;
  // With one request per connection, no idle connection can hold up the stop at the end.
  backend.set_keep_alive_max_count(1);
  backend.Get("/", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.status = status;
  });
  // The port is bound before the thread starts, because its number is needed for the URL.
  Settings::Get().backendUrl = "http://127.0.0.1:" + std::to_string(backend.bind_to_any_port("127.0.0.1"));
  std::thread serving([&] { backend.listen_after_bind(); });

  EXPECT_TRUE(isOnline(false));
  status = 503;
  EXPECT_FALSE(isOnline(false));
  EXPECT_TRUE(isOnline(true));
  Net::reachabilityOverride = false;
  EXPECT_FALSE(isOnline(false));
  EXPECT_FALSE(isOnline(true));
  // Only the first two checks reached the server. The mild check and both checks with reachability
  // overridden to false were answered without a request.
  EXPECT_EQ(requests, 2);

  // The listening call returns only after stop, so joining first would wait forever.
  backend.stop();
  serving.join();
  // The network counts as reachable again, so this failure comes from the missing server alone.
  Net::reachabilityOverride = true;
  EXPECT_FALSE(isOnline(false));
}

}  // namespace
}  // namespace Poker

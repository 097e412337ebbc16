/*
 * Runs the real services process and talks to its player API over HTTP. Each test signs in for a
 * session token, sends requests with it and judges the service by status codes and by the player
 * data it hands back afterwards. The fixture's process is killed and restarted, hit from many
 * threads at once, or challenged for its port. Tests with threads send one request first, then
 * rely on joining the threads before they look at what was collected.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "platform/net/Http.h"
#include "platform/runtime/Files.h"
#include "support/RuntimeTest.h"
#include "support/ServicesProcess.h"

namespace Poker::Testing {
namespace {

using nlohmann::json;
using Headers = std::vector<std::pair<std::string, std::string>>;

// Signing in with this body and no token makes a new player each time, even though the profile is
// the same.
constexpr const char* kSignIn = R"({"environment": "production", "profile": "phone"})";

// Wraps the requests that the tests share. GoogleTest builds a new fixture for each test, so each
// one gets its own services object.
class PlayerApiTest : public RuntimeTest {
 protected:
  // An empty token leaves the Authorization header out, which is how the tests act as a caller who
  // is not signed in. The headers are taken by value because the common ones are appended to the
  // caller's.
  Net::HttpResponse Send(const std::string& token, const std::string& method, const std::string& path,
                         const std::string& body = "", Headers headers = {}) const {
    headers.emplace_back("Content-Type", "application/json");
    if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
    return Net::Http::SendBlocking({.method = method, .url = services.url() + path, .headers = headers, .body = body});
  }

  std::string NewPlayer() const {
    // Both parse and at throw when the answer is not JSON or holds no token, so a failed sign-in
    // cannot pass on an empty token, which Send would treat as no token.
    return json::parse(Send("", "POST", "/v1/player/session", kSignIn).body).at("sessionToken");
  }

  // Everything that is stored for a player.
  json DataOf(const std::string& token) const {
    json data = json::object();
    for (const char* path : {"/v1/player/name", "/v1/player/keys", "/v1/player/balances"}) {
      // Each answer is an object with its own top-level key, so update merges the three into one
      // value that a test can compare whole.
      data.update(json::parse(Send(token, "GET", path).body));
    }
    return data;
  }

  ServicesProcess services;
};

TEST_F(PlayerApiTest, AcknowledgedWritesSurviveAKill) {
  const std::string token = NewPlayer();
  EXPECT_EQ(DataOf(token)["balances"]["COINS"], 5000);
  // The name holds a quote, a semicolon, a double dash and a bar, which must come back unchanged
  // from the store.
  EXPECT_EQ(Send(token, "PUT", "/v1/player/name", R"({"name": "O'Hara\"; --|3"})").status, 204);
  // An empty value is still a stored key and must not come back as a missing one.
  EXPECT_EQ(Send(token, "PUT", "/v1/player/keys/stats", R"({"value": ""})").status, 204);
  EXPECT_EQ(Send(token, "PUT", "/v1/player/balances/COINS", R"({"balance": 2147483647})").status, 204);

  // SIGKILL leaves the process no chance to write anything on its way out, so whatever was
  // answered with 204 must be stored by then.
  services.Stop(SIGKILL);
  services.Start();

  // The old token is used again, so this also shows that the session outlives the restart.
  EXPECT_EQ(DataOf(token), json::parse(R"({"name": "O'Hara\"; --|3", "keys": {"stats": ""},
                                           "balances": {"COINS": 2147483647}})"));
}

TEST_F(PlayerApiTest, PlayersWritingAtOnceKeepTheirOwnDataEvenWithOneProfile) {
  std::vector<std::string> tokens(12);
  Send("", "HEAD", "/");  // libcurl starts on this thread.
  {
    // The vector of jthreads ends with this block and joins them all, so every token is in place
    // before the checks below read it.
    std::vector<std::jthread> players;
    for (size_t i = 0; i < tokens.size(); ++i) {
      // The index is captured by value because the loop goes on changing it. Each thread writes
      // its own element of a vector that is not resized, so no lock is needed.
      players.emplace_back([&, i] {
        tokens[i] = NewPlayer();
        // Doubled braces are fmt's escape for single ones: player 3 sends {"balance": 3}.
        Send(tokens[i], "PUT", "/v1/player/balances/COINS", fmt::format(R"({{"balance": {}}})", i));
        Send(tokens[i], "PUT", fmt::format("/v1/player/keys/key{}", i), R"({"value": "mine"})");
      });
    }
  }
  for (size_t i = 0; i < tokens.size(); ++i) {
    const json data = DataOf(tokens[i]);
    EXPECT_EQ(data["balances"]["COINS"], i);
    // The whole key object is compared, so a key that strayed in from another player would show as
    // well.
    EXPECT_EQ(data["keys"], json({{fmt::format("key{}", i), "mine"}}));
  }
}

TEST_F(PlayerApiTest, ATokenHoldsForItsOwnProfileUntilSignOutOrDeletionAndIsNotStored) {
  const std::string leaver = NewPlayer();
  const std::string deleter = NewPlayer();
  // Signing in again with a valid token and the same profile returns that token instead of making
  // a new player.
  EXPECT_EQ(json::parse(Send(leaver, "POST", "/v1/player/session", kSignIn).body)["sessionToken"], leaver);
  EXPECT_EQ(Send(leaver, "POST", "/v1/player/session", R"({"environment": "development", "profile": "phone"})").status,
            401);
  // Searches each file in the service's folder for the token's plain text while the session is
  // still valid.
  for (const auto& file : std::filesystem::directory_iterator(services.folder())) {
    EXPECT_EQ(Files::Read(file.path())->find(leaver), std::string::npos) << file;
  }

  EXPECT_EQ(Send(leaver, "DELETE", "/v1/player/session").status, 204);
  EXPECT_EQ(Send(deleter, "DELETE", "/v1/player").status, 204);
  for (const auto& token : {leaver, deleter}) {
    // A token that has ended is refused even for signing in. It does not fall back to making a new
    // player.
    EXPECT_EQ(Send(token, "POST", "/v1/player/session", kSignIn).status, 401);
    EXPECT_EQ(Send(token, "GET", "/v1/player/keys").status, 401);
  }
}

// Each writer has had an answer before the account goes, so that the deletion falls among its writes.
TEST_F(PlayerApiTest, AWriteThatRacesTheDeletionOfItsAccountIsRefusedLikeAnyOtherOfThatAccount) {
  constexpr int kRounds = 10;
  const std::pair<const char*, const char*> writes[] = {{"/v1/player/keys/stats", R"({"value": "v"})"},
                                                        {"/v1/player/balances/COINS", R"({"balance": 7})"},
                                                        {"/v1/player/name", R"({"name": "Ace"})"}};
  Send("", "HEAD", "/");  // libcurl starts on this thread.
  std::mutex mutex;
  std::set<int> lastAnswers;
  for (int round = 0; round < kRounds; ++round) {
    const std::string token = NewPlayer();
    std::latch started(std::size(writes));
    // Declared after the token and the latch, so it is destroyed first: the threads are joined
    // while both still exist.
    std::vector<std::jthread> writers;
    for (const auto& [path, body] : writes) {
      writers.emplace_back([&, path, body] {
        int status = Send(token, "PUT", path, body).status;
        // Counted down whatever the first status was, so a refused first write cannot leave the
        // main thread waiting at the latch.
        started.count_down();
        while (status == 204) status = Send(token, "PUT", path, body).status;
        const std::scoped_lock lock(mutex);
        lastAnswers.insert(status);
      });
    }
    started.wait();
    EXPECT_EQ(Send(token, "DELETE", "/v1/player").status, 204);
  }
  // The set gathers the last status of all 30 writers, three in each of ten rounds. A single 404
  // or 500 among them would add a second element.
  EXPECT_THAT(lastAnswers, testing::ElementsAre(401));
}

// A read that found the account just before it went must not answer as if the account were there and empty.
TEST_F(PlayerApiTest, AReadThatRacesTheDeletionOfItsAccountIsRefusedAndNeverSeesItEmpty) {
  constexpr int kRounds = 40;
  constexpr int kReaders = 6;
  Send("", "HEAD", "/");  // libcurl starts on this thread.
  std::mutex mutex;
  std::set<int> lastAnswers;
  std::vector<std::string> emptyAnswers;
  for (int round = 0; round < kRounds; ++round) {
    const std::string token = NewPlayer();
    std::latch started(kReaders);
    std::vector<std::jthread> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
      readers.emplace_back([&] {
        Net::HttpResponse answer = Send(token, "GET", "/v1/player/balances");
        started.count_down();
        // The first answer goes through the check too, and the loop ends at the first status other
        // than 200.
        for (; answer.status == 200; answer = Send(token, "GET", "/v1/player/balances")) {
          // A new player starts with 5000 COINS, so a 200 without that entry shows an account that
          // is half gone.
          if (!json::parse(answer.body)["balances"].contains("COINS")) {
            const std::scoped_lock lock(mutex);
            emptyAnswers.push_back(answer.body);
          }
        }
        const std::scoped_lock lock(mutex);
        lastAnswers.insert(answer.status);
      });
    }
    started.wait();
    EXPECT_EQ(Send(token, "DELETE", "/v1/player").status, 204);
  }
  EXPECT_THAT(lastAnswers, testing::ElementsAre(401));
  EXPECT_THAT(emptyAnswers, testing::IsEmpty());
}

TEST_F(PlayerApiTest, BadRequestsAreRefusedAndChangeNothing) {
  const std::string token = NewPlayer();
  const json before = DataOf(token);
  const std::string name = R"({"name": "Ace"})";
  // Builds a body of a chosen size. 20,000 bytes are refused as a value with 400, while 200,000
  // are refused as a body with 413.
  const auto value = [](size_t bytes) { return json({{"value", std::string(bytes, 'x')}}).dump(); };
  // Each case is a PUT below /v1/player with the status it must get. The balance 2147483648 is one
  // above the largest that the first test stores.
  const struct {
    std::string token, path, body;
    int status;
    Headers headers{};
  } cases[] = {
      {"", "/name", name, 401},
      {"forged", "/name", name, 401},
      {token, "/name", "", 400},
      {token, "/name", "{\"name\": ", 400},
      {token, "/name", "{\"name\": \"\xff\"}", 400},
      {token, "/name", R"({"name": 7})", 400},
      {token, "/name", R"({"name": ""})", 400},
      {token, "/name", std::string(30'000, '[') + std::string(30'000, ']'), 400},
      {token, "/name", name, 411, {{"Transfer-Encoding", "chunked"}}},
      {token, "/name", name, 415, {{"Content-Encoding", "gzip"}}},
      {token, "/keys/stats", value(20'000), 400},
      {token, "/keys/stats", value(200'000), 413},
      {token, "/keys/a%2Fb", value(1), 404},
      {token, "/keys/" + std::string(4000, 'k'), value(1), 414},
      {token, "/balances/COINS", R"({"balance": -1})", 400},
      {token, "/balances/COINS", R"({"balance": 1.5})", 400},
      {token, "/balances/COINS", R"({"balance": 2147483648})", 400},
      {token, "/balances/GEMS", R"({"balance": 1})", 404},
  };
  for (const auto& bad : cases) {
    // The message is cut to 40 characters, since some paths and bodies run to thousands.
    EXPECT_EQ(Send(bad.token, "PUT", "/v1/player" + bad.path, bad.body, bad.headers).status, bad.status)
        << bad.path.substr(0, 40) << " " << bad.body.substr(0, 40);
  }
  EXPECT_EQ(Send("", "POST", "/v1/player/session", "{}").status, 400);
  EXPECT_EQ(Send("", "GET", "/v1/config").status, 401);
  // The Range header is not honoured: the answer is a plain 200 and not a partial 206.
  EXPECT_EQ(Send("", "GET", "/", "", {{"Range", "bytes=900-999,5000-"}}).status, 200);
  // Compared once after all the refusals, so a write that was refused but still stored would show
  // here.
  EXPECT_EQ(DataOf(token), before);
}

TEST_F(PlayerApiTest, AFullPlayerCanStillOverwriteKeys) {
  const std::string token = NewPlayer();
  const auto put = [&](int key) {
    return Send(token, "PUT", fmt::format("/v1/player/keys/{}", key), R"({"value": "v"})");
  };
  // Keys 0 to 63 fill the player. The 65th name gets 409, while key 0 exists already and can still
  // be written.
  for (int key = 0; key < 64; ++key) ASSERT_EQ(put(key).status, 204);
  EXPECT_EQ(put(64).status, 409);
  EXPECT_EQ(put(0).status, 204);
}

TEST_F(PlayerApiTest, APortInUseIsAnErrorAndSigtermACleanEnd) {
  // The shell takes the program as $0 and replaces itself with it through exec, so the exit code
  // is the program's own. Its error output is joined to standard output for ReadLine to see.
  ChildProcess second(
      "/bin/sh", {{"POKER_SERVICES_PORT", std::to_string(services.port())}, {"POKER_SERVICES_DIR", dataFolder.path()}},
      {"-c", R"(exec "$0" 2>&1)", ServicesProcess::Program()});
  EXPECT_THAT(second.ReadLine().value_or(""), testing::HasSubstr("already in use"));
  EXPECT_EQ(second.Wait(), 1);

  // The first process must go on serving after the second has failed on its port.
  EXPECT_EQ(Send("", "HEAD", "/").status, 200);
  EXPECT_EQ(services.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace Poker::Testing

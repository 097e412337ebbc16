// The table server as the program it is deployed as.
#include <poll.h>

#include <csignal>

#include "platform/runtime/FrameLoop.h"
#include "support/ChildProcess.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedPlayer.h"

namespace Poker::Testing {
namespace {

class TableServerProcessTest : public RuntimeTest {
 protected:
  ChildProcess Start(int port) const {
    // With drivers that do not exist, opening a window or a sound device would fail.
    return {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "poker",
            {{"POKER_ROLE", "server"},
             {"POKER_PORT", std::to_string(port)},
             {"POKER_DATA_DIR", dataFolder.path()},
             {"SDL_VIDEODRIVER", "none"},
             {"SDL_AUDIODRIVER", "none"}}};
  }

  // The server runs in real time, so the player waits for its packets while the test's clock stands still.
  static bool Await(const ScriptedPlayer& player, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + ChildProcess::kPatience;
    while (!done() && player.network.isClient() && std::chrono::steady_clock::now() < deadline) {
      pollfd socket{.fd = player.network.transport()->descriptor(), .events = POLLIN};
      poll(&socket, 1, 100);
      FrameLoop::Step(0ms);
    }
    return done();
  }
};

TEST_F(TableServerProcessTest, ServesUntilSigtermAndThenTellsItsPlayers) {
  ChildProcess server = Start(0);
  const std::string announcement = server.ReadLine().value_or("");
  ASSERT_TRUE(announcement.starts_with("listening ")) << announcement;
  const int port = std::stoi(announcement.substr(announcement.find(' ')));
  EXPECT_EQ(Start(port).Wait(), EXIT_FAILURE);

  ScriptedPlayer ann(static_cast<std::uint16_t>(port),
                     {.info = {.userID = "ann", .coins = 500, .smallBlind = 5, .minBuyIn = 500}});
  ASSERT_TRUE(Await(ann, [&] { return ann.own() != nullptr && !ann.session().players.empty(); }));

  EXPECT_EQ(server.End(SIGTERM), EXIT_SUCCESS);
  EXPECT_TRUE(Await(ann, [&] { return ann.wasToldOfShutdown; }));
  EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path()));
}

}  // namespace
}  // namespace Poker::Testing

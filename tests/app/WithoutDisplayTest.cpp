// The programs where no display can be reached, as over SSH: the game says so and ends, and so does what scripts/run
// started for it.
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "support/ChildProcess.h"
#include "support/ServicesProcess.h"
#include "support/TempFolder.h"

namespace Poker::Testing {
namespace {

namespace fs = std::filesystem;

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::chrono::seconds kPatience{20};

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Ends every process that carries `entry` in its environment, as all that a child starts does, and returns their ids.
std::vector<pid_t> EndProcessesWith(const std::string& entry) {
  std::vector<pid_t> ended;
  std::error_code error;
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
    const std::string name = process.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream environment(process.path() / "environ");
    for (std::string variable; std::getline(environment, variable, '\0');) {
      if (variable != entry) continue;
      ended.push_back(std::stoi(name));
      kill(ended.back(), SIGKILL);
      break;
    }
  }
  return ended;
}

class WithoutDisplayTest : public ::testing::Test {
 protected:
  // No way to a display, no video driver named, and folders of the test's own.
  ChildProcess::Environment Headless(ChildProcess::Environment more = {}) const {
    more.merge(ChildProcess::Environment{{"DISPLAY", ""},
                                         {"WAYLAND_DISPLAY", ""},
                                         {"XDG_RUNTIME_DIR", ""},
                                         {"SDL_VIDEODRIVER", ""},
                                         {"SDL_AUDIODRIVER", "dummy"},
                                         {"POKER_DATA_DIR", player.path()},
                                         {"POKER_SERVICES_DIR", servicesFolder.path()}});
    return more;
  }

  // What it writes to standard output and error until it ends, falls silent, has had its time or writes `last`.
  static std::string OutputOf(ChildProcess& child, std::string_view last = {}) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::string output;
    while (std::chrono::steady_clock::now() < deadline) {
      const std::optional<std::string> line = child.ReadLine(kPatience);
      if (!line) break;
      output += *line + '\n';
      if (!last.empty() && line->find(last) != std::string::npos) break;
    }
    return output;
  }

  // The game's own words, and what they tell a user to set.
  static auto SaysWhatToSet() {
    return AllOf(HasSubstr("Cannot reach a display"), HasSubstr("DISPLAY or WAYLAND_DISPLAY"),
                 HasSubstr("SDL_VIDEODRIVER="));
  }

  // The one variable that every process started for this test carries.
  std::string Mark() const { return "POKER_SERVICES_DIR=" + servicesFolder.path().string(); }

  TempFolder player;
  TempFolder servicesFolder;
};

TEST_F(WithoutDisplayTest, TheGameSaysWhatToSetAndEndsWithStatusOne) {
  // A backend that nobody answers at: the game must not get that far.
  ChildProcess game(BuildFolder() / "poker", Headless({{"POKER_BACKEND_URL", "http://127.0.0.1:9"}}), {},
                    ChildProcess::Errors::Read);
  EXPECT_THAT(OutputOf(game), SaysWhatToSet());
  EXPECT_EQ(game.Wait(kPatience), EXIT_FAILURE);
  game.End(SIGKILL);
  EXPECT_THAT(EndProcessesWith(Mark()), IsEmpty());
}

TEST_F(WithoutDisplayTest, ScriptsRunStopsTheBackendThatItStartedForTheGame) {
  const std::string play = R"(source "$0/scripts/common.sh"; source "$ROOT/scripts/local-backend.sh"; play "$1")";
  ChildProcess script("/bin/bash",
                      Headless({{"POKER_BACKEND_URL", ""}, {"POKER_HOSTING_TOKEN", ""}, {"POKER_SERVICES_PORT", "0"}}),
                      {"-c", play, POKER_SOURCE_DIR, BuildFolder()}, ChildProcess::Errors::Read);
  EXPECT_THAT(OutputOf(script), SaysWhatToSet());
  EXPECT_EQ(script.Wait(kPatience), EXIT_FAILURE);
  script.End(SIGKILL);

  std::ifstream servicesLog(servicesFolder.path() / "run-0/log");
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(servicesLog), {}), HasSubstr("Listening on http://"));
  EXPECT_THAT(EndProcessesWith(Mark()), IsEmpty());
}

// The tests' and benchmarks' runs without a display depend on it.
TEST_F(WithoutDisplayTest, AVideoDriverNamedOnPurposeIsUsed) {
  const ServicesProcess services;
  ChildProcess game(BuildFolder() / "poker",
                    Headless({{"SDL_VIDEODRIVER", "dummy"}, {"POKER_LOG", "1"}, {"POKER_BACKEND_URL", services.url()}}),
                    {}, ChildProcess::Errors::Read);
  constexpr std::string_view kMenuDrawn = "The signed-in menu is drawn in this frame";
  EXPECT_THAT(OutputOf(game, kMenuDrawn), HasSubstr(kMenuDrawn));
  // SIGTERM is a request to quit, as closing the window is.
  EXPECT_EQ(game.End(SIGTERM), EXIT_SUCCESS);
}

TEST_F(WithoutDisplayTest, ATableServerNeedsNone) {
  ChildProcess server(BuildFolder() / "poker",
                      Headless({{"POKER_ROLE", "server"}, {"POKER_PORT", "0"}, {"ARBITRIUM_DELETE_URL", ""}}));
  EXPECT_THAT(server.ReadLine(kPatience).value_or(""), ::testing::StartsWith("listening "));
  EXPECT_EQ(server.End(SIGTERM), EXIT_SUCCESS);
}

}  // namespace
}  // namespace Poker::Testing

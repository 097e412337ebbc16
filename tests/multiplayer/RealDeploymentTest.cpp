// The one thing that the puppets stand in for: poker-services starting the game itself as a table server.
#include <nlohmann/json.hpp>

#include "online/hosting/Deployment.h"
#include "online/hosting/HostingApi.h"
#include "platform/net/NetworkManager.h"
#include "support/RuntimeTest.h"
#include "support/ServicesProcess.h"

namespace Poker::Testing {
namespace {

class RealDeploymentTest : public RuntimeTest {
 protected:
  static std::string Ask(const std::string& method, const std::string& path, const std::string& body = "") {
    const auto answer = HostingApi::Send(method, path, body);
    Step(0s);
    return answer.Get().body;
  }

  ServicesProcess services;
};

TEST_F(RealDeploymentTest, TheShippedProgramAnswersAtTheLinkOfItsDeployment) {
  const Json deployed = ParseAnswer(Ask("POST", "/v1/deploy", R"({"app_name": "Poker_Qev", "tags": ["4821#5#0"]})"));
  std::optional<Link> link;
  ASSERT_TRUE(Eventually([&] {
    link = Link::Parse(Deployment::FromStatusAnswer(Ask("GET", "/v1/status/" + TextAt(deployed, "/request_id")))->link);
    return link.has_value();
  }));

  // It has nothing to present, and is refused with a reason.
  Net::NetworkManager stranger;
  stranger.endpoint = {link->host, link->port};
  ASSERT_TRUE(stranger.StartClient());
  EXPECT_TRUE(Eventually([&] {
    Step(0s);
    return !stranger.disconnectReason().empty();
  }));
}

}  // namespace
}  // namespace Poker::Testing

// The hosting API of the real service, with small scripts in the place of the table server.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/net/Http.h"
#include "platform/runtime/Files.h"
#include "support/RuntimeTest.h"
#include "support/ServicesProcess.h"

namespace Poker::Testing {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kListens = "echo listening 4242; exec sleep 300";
constexpr const char* kStaysSilent = "exec sleep 300";

// Also one that has ended but is not reaped.
bool Exists(pid_t process) { return kill(process, 0) == 0; }

bool Runs(pid_t process) {
  std::string pid, name, state;
  return std::ifstream(fmt::format("/proc/{}/stat", process)) >> pid >> name >> state && state != "Z";
}

class HostingApiTest : public RuntimeTest {
 protected:
  HostingApiTest() { SetServer(kListens); }

  // Each server first writes down its arguments and environment, under its request id.
  void SetServer(const std::string& script) const {
    Files::WriteAtomically(program, fmt::format("#!/bin/sh\n{{ echo PID=$$; echo ARGUMENTS=$#; env; }} "
                                                ">\"{}/$ARBITRIUM_REQUEST_ID\"\n{}\n",
                                                dataFolder.path().string(), script));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }

  std::map<std::string, std::string> RecordOf(const std::string& id) const {
    std::map<std::string, std::string> record;
    std::ifstream file(dataFolder.path() / id);
    for (std::string name, value; std::getline(file, name, '=') && std::getline(file, value);) record[name] = value;
    return record;
  }

  pid_t ProcessOf(const std::string& id) const { return std::stoi(RecordOf(id).at("PID")); }

  Net::HttpResponse Send(const std::string& method, const std::string& path, const std::string& body = "") const {
    return Net::Http::SendBlocking({.method = method,
                                    .url = services.url() + path,
                                    .headers = {{"authorization", authorization}, {"Content-Type", "application/json"}},
                                    .body = body});
  }

  static std::string DeployBody(const json& tags) { return json{{"app_name", "Poker_Qev"}, {"tags", tags}}.dump(); }

  std::string Deploy(const std::string& tag = "4821#5#0") const {
    return json::parse(Send("POST", "/v1/deploy", DeployBody(json::array({tag}))).body).at("request_id");
  }

  bool Reaches(const std::string& id, const std::string& status) const {
    return Eventually([&] { return json::parse(Send("GET", "/v1/status/" + id).body)["current_status"] == status; });
  }

  std::string DeployReady(const std::string& tag = "4821#5#0") const {
    std::string id = Deploy(tag);
    EXPECT_TRUE(Reaches(id, "Status.READY"));
    return id;
  }

  Net::HttpResponse OpenSession(const std::string& id) const {
    return Send("POST", "/v1/session", json{{"deployment_request_id", id}}.dump());
  }

  json List() const { return json::parse(Send("GET", "/v1/deployments").body).at("data"); }

  std::filesystem::path program = dataFolder.path() / "server";
  ServicesProcess services{{{"POKER_TABLE_SERVER", program}, {"POKER_MAX_TABLES", "2"}}};
  std::string authorization = "token " + Settings::Get().hostingToken;
};

TEST_F(HostingApiTest, ADeploymentIsReadyOnceItListensAndCountsItsSessions) {
  SetServer(kStaysSilent);
  const std::string silent = Deploy();
  ASSERT_TRUE(Eventually([&] { return RecordOf(silent).contains("PID"); }));
  SetServer(kListens);
  const std::string id = DeployReady("online@3907#5#0");
  EXPECT_EQ(OpenSession(silent).status, 409);
  EXPECT_EQ(OpenSession("unknown").status, 404);

  const std::string session = json::parse(OpenSession(id).body).at("session_id");
  OpenSession(id);
  EXPECT_EQ(List().at(0).at("status"), "Status.DEPLOYING");
  EXPECT_EQ(List().at(1), json::parse(R"({"request_id": ")" + id + R"(", "status": "Status.READY", "sockets_usage": 2,
      "tags": ["online@3907#5#0"], "ports": {"Game Port": {"link": "127.0.0.1:4242"}}})"));
  EXPECT_EQ(Send("DELETE", "/v1/session/" + session).status, 200);
  EXPECT_EQ(Send("DELETE", "/v1/session/" + session).status, 404);
  EXPECT_EQ(List().at(1).at("sockets_usage"), 1);
}

TEST_F(HostingApiTest, NothingOfTheRequestReachesTheServerAndAMalformedOneStartsNone) {
  const auto record = RecordOf(DeployReady("$(marker); marker"));
  EXPECT_EQ(record.at("ARGUMENTS"), "0");
  EXPECT_EQ(record.at("POKER_ROLE"), "server");
  EXPECT_THAT(json(record).dump(), Not(HasSubstr("marker")));

  for (const std::string& body : {std::string("[]"), std::string(R"({"tags": []})"), DeployBody("tag"),
                                  DeployBody(json::array({7})), DeployBody(json::array({std::string(65, 'x')}))}) {
    EXPECT_EQ(Send("POST", "/v1/deploy", body).status, 400) << body;
  }
  EXPECT_EQ(List().size(), 1);
}

TEST_F(HostingApiTest, EveryRequestNeedsTheToken) {
  const std::string id = DeployReady();
  const std::string right = authorization;
  for (const std::string& wrong : {std::string("token "), right + "0", right.substr(6)}) {
    authorization = wrong;
    for (const std::string& path : {"/v1/status/" + id, std::string("/v1/deployments"), std::string("/v1/tickets/1")}) {
      EXPECT_EQ(Send("GET", path).status, 401) << path;
    }
    for (const char* path : {"/v1/deploy", "/v1/session", "/v1/tickets"}) {
      EXPECT_EQ(Send("POST", path, DeployBody(json::array())).status, 401) << path;
    }
    EXPECT_EQ(Send("DELETE", "/v1/session/1").status, 401);
  }

  const ServicesProcess withoutToken(ChildProcess::Environment{{"POKER_HOSTING_TOKEN", ""}});
  const Net::HttpRequest request{.url = withoutToken.url() + "/v1/deployments",
                                 .headers = {{"authorization", "token "}}};
  EXPECT_EQ(Net::Http::SendBlocking(request).status, 401);
}

TEST_F(HostingApiTest, ABodyOfUndeclaredLengthIsNotReadWhateverTheMethod) {
  EXPECT_EQ(Send("PRI", "/v1/deploy").status, 411);
}

TEST_F(HostingApiTest, AServerDeletesItselfWithItsOwnTokenOnlyAndIsKilledIfItLingers) {
  const std::string other = DeployReady();
  SetServer(std::string("trap '' TERM; ") + kListens);
  const std::string id = DeployReady();
  const auto deleteWith = [url = RecordOf(id).at("ARBITRIUM_DELETE_URL")](const std::string& token) {
    return Net::Http::SendBlocking({.method = "DELETE", .url = url, .headers = {{"authorization", token}}}).status;
  };
  EXPECT_EQ(deleteWith(authorization), 401);
  EXPECT_EQ(deleteWith(RecordOf(other).at("ARBITRIUM_DELETE_TOKEN")), 401);
  EXPECT_EQ(List().size(), 2);

  EXPECT_EQ(deleteWith(RecordOf(id).at("ARBITRIUM_DELETE_TOKEN")), 200);
  EXPECT_EQ(List().size(), 1);
  EXPECT_EQ(Send("GET", "/v1/status/" + id).status, 404);
  EXPECT_TRUE(Eventually([&] { return !Exists(ProcessOf(id)); }));
  EXPECT_TRUE(Runs(ProcessOf(other)));
}

// The route is open to anyone, so an id that does not exist, or no longer, must look like one with another token.
TEST_F(HostingApiTest, ASelfDeleteTellsNobodyWhichIdsExist) {
  const std::string id = DeployReady();
  const std::string url = RecordOf(id).at("ARBITRIUM_DELETE_URL");
  const std::string token = RecordOf(id).at("ARBITRIUM_DELETE_TOKEN");
  const auto deleteAt = [](const std::string& at, const std::string& with) {
    return Net::Http::SendBlocking({.method = "DELETE", .url = at, .headers = {{"authorization", with}}});
  };
  const std::string unknownUrl = url.substr(0, url.rfind('/') + 1) + "unknown";
  const Net::HttpResponse wrongToken = deleteAt(url, token + "0");
  for (const std::string& with : {std::string(), token, token + "0"}) {
    const Net::HttpResponse unknown = deleteAt(unknownUrl, with);
    EXPECT_EQ(unknown.status, 401) << with;
    EXPECT_EQ(unknown.body, wrongToken.body) << with;
  }
  EXPECT_EQ(deleteAt(url, token).status, 200);
  EXPECT_EQ(deleteAt(url, token).status, 401);
}

TEST_F(HostingApiTest, TheNumberOfServersIsCappedAndOneThatEndsIsReapedAndMakesRoom) {
  const std::string first = DeployReady();
  DeployReady();
  EXPECT_EQ(Send("POST", "/v1/deploy", DeployBody(json::array())).status, 429);

  kill(ProcessOf(first), SIGKILL);
  EXPECT_TRUE(Eventually([&] { return List().size() == 1; }));
  EXPECT_FALSE(Exists(ProcessOf(first)));
  DeployReady();
}

TEST_F(HostingApiTest, AServerThatDoesNotStartIsAnErrorAndHoldsNoPlace) {
  for (const char* script : {"exit 1", "echo nonsense; exec sleep 300"}) {
    SetServer(script);
    EXPECT_TRUE(Reaches(Deploy(), "Status.ERROR")) << script;
  }
  std::filesystem::remove(program);
  EXPECT_TRUE(Reaches(Deploy(), "Status.ERROR"));
  EXPECT_THAT(List(), IsEmpty());
}

TEST_F(HostingApiTest, NoServerOutlivesTheService) {
  for (const int signal : {SIGTERM, SIGKILL}) {
    const pid_t server = ProcessOf(DeployReady());
    EXPECT_EQ(services.Stop(signal), signal == SIGTERM ? 0 : 128 + SIGKILL);
    EXPECT_TRUE(Eventually([&] { return !Runs(server); })) << signal;
    services.Start();
  }
}

TEST_F(HostingApiTest, ATicketCanBeReadUntilItIsDeleted) {
  const json filed = json::parse(Send("POST", "/v1/tickets", R"({"edgegap_profile_id": "ffa"})").body);
  const std::string path = "/v1/tickets/" + filed.at("data").at("ticket_id").get<std::string>();
  EXPECT_EQ(json::parse(Send("GET", path).body), filed);
  EXPECT_EQ(Send("DELETE", "/v1/tickets/").status, 404);
  EXPECT_EQ(Send("DELETE", path).status, 200);
  EXPECT_EQ(Send("GET", path).status, 404);
}

}  // namespace
}  // namespace Poker::Testing

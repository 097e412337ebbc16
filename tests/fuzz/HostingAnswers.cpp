// The hosting API's answers, through the matchmaker to the screens. An input is an object with the way to the table,
// and an answer for each request: a number is a bare status, a text is the body as it stands, anything else is JSON.
#include <algorithm>
#include <array>

#include "foundation/JSONHelper.h"
#include "fuzz/PhoneRig.h"
#include "online/hosting/Deployment.h"

namespace Poker::Fuzzing {
namespace {

constexpr std::array kRequests{"GET /v1/deployments", "POST /v1/deploy", "GET /v1/status/5f1c", "POST /v1/session",
                               "DELETE /v1/tickets/"};
// The discard port.
constexpr const char* kHarmlessLink = "127.0.0.1:9";

// A made-up link must not be looked up, nor sent anything.
bool StaysOnThisMachine(const std::string& body) {
  std::vector<Deployment> servers = Deployment::FromListAnswer(body).value_or(std::vector<Deployment>());
  if (const auto server = Deployment::FromStatusAnswer(body)) servers.push_back(*server);
  return std::ranges::all_of(
      servers, [](const Deployment& server) { return !Link::Parse(server.link) || server.link == kHarmlessLink; });
}

class HostingHarness final : public Harness {
 public:
  void Run(ByteView input) override {
    Json script = ParseAnswer(TextOf(input));
    if (!script.is_object()) return;
    for (const char* request : kRequests) {
      const Json& answer = script[request];
      const std::string body = answer.is_string() ? answer.get<std::string>() : JSONHelper::Write(answer);
      if (!StaysOnThisMachine(body)) return;
      _phone.hosting.answers[request] = {body,
                                         answer.is_number_integer() ? std::clamp(answer.get<int>(), 200, 599) : 200};
    }
    using enum PhoneRig::Way;
    const Json& way = script["way"];
    PhoneRig::GoToTable(way == "join" ? JoinRoom : way == "create" ? CreateRoom : RandomTable, RuleMode::Omaha);
    _phone.Advance(3s);
    _phone.ReturnToMenu();
  }

 private:
  PhoneRig _phone;
};

Json Server(const char* statusKey, const char* status, const char* tag) {
  return {{"request_id", "5f1c"},
          {statusKey, status},
          {"tags", {tag}},
          {"sockets_usage", 1},
          {"ports", {{"Game Port", {{"link", kHarmlessLink}}}}}};
}

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (const std::string way : {"random", "join", "create"}) {
    const char* tag = way == "random" ? "online@4821#25#1" : "4821#25#1";
    for (const char* listedAs : {"Status.READY", "Status.DEPLOYING", "Status.ERROR"}) {
      const Json script{
          {"way", way},
          {"GET /v1/deployments", {{"data", Json::array({Server("status", listedAs, tag)})}}},
          {"POST /v1/deploy", {{"request_id", "5f1c"}}},
          {"GET /v1/status/5f1c", Server("current_status", "Status.READY", tag)},
          {"POST /v1/session", {{"session_id", "77aa"}}},
          {"DELETE /v1/tickets/", {{"data", {{"ticket_id", "9"}, {"assignment", {{"server_host", "a"}}}}}}}};
      seeds.push_back(BytesOf(JSONHelper::Write(script)));
    }
  }
  return seeds;
}

}  // namespace

const FuzzTarget kHostingAnswers{"hosting", FuzzTarget::Format::Json, &Seeds, &Start<HostingHarness>};

}  // namespace Poker::Fuzzing

/*
 * Sends requests to a real server on the loopback address, which runs on its own thread for the
 * length of each test. Answers to Send are seen after the frame loop is stepped, while
 * SendBlocking returns its answer directly. A status of 0 stands for a request that got no
 * response.
 */
#include "platform/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/net/Dns.h"
#include "platform/runtime/FrameLoop.h"
#include "support/RuntimeTest.h"

namespace Poker::Net {
namespace {

class HttpTest : public Testing::RuntimeTest {
 protected:
  HttpTest() {
    _server.Get("/", [](const auto&, httplib::Response& response) { response.set_content("root", "text/plain"); });
    // Holds its request until the fixture is destroyed. The future is shared because handlers are
    // copied and may run more than once.
    _server.Get("/slow", [ended = _testEnded.get_future().share()](const auto&, auto&) { ended.wait(); });
    _server.Put("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 418;
      response.set_content(request.get_header_value("first") + request.body, "text/plain");
    });
    _server.set_keep_alive_max_count(1);
    // Binding comes before listening, so the port the system picked is known here.
    url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Must come before the stop: a handler still waiting would keep the server's thread from
    // ending.
    _testEnded.set_value();
    _server.stop();
  }

  std::string url;

 private:
  httplib::Server _server;
  std::promise<void> _testEnded;
  // Declared last so that it is joined first, while the server and the promise it uses still
  // exist.
  std::jthread _thread;
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyAndAnswersInALaterFrame) {
  const auto answer =
      Http::Send({.method = "PUT", .url = url + "/echo", .headers = {{"first", "a\r\nsecond: b"}}, .body = "!"});
  EXPECT_TRUE(answer.isRunning());
  Step();
  ASSERT_TRUE(answer.isDone());
  const HttpResponse response = answer.Get();
  EXPECT_EQ(response.status, 418);
  // The line break is gone from the header's value, so it could not begin a second header.
  EXPECT_EQ(response.body, "asecond: b!");
}

TEST_F(HttpTest, TimesOutOnTheRuntimesClock) {
  const auto answer = Http::Send({.url = url + "/slow", .timeout = 20s});
  FrameLoop::Advance(19s);
  EXPECT_TRUE(answer.isRunning());
  FrameLoop::Advance(1s);
  ASSERT_TRUE(answer.isDone());
  EXPECT_EQ(answer.Get().status, 0);
}

TEST_F(HttpTest, ABlockingRequestAnswersOrSaysWhyNot) {
  // The address has no path, and the root is asked for.
  EXPECT_EQ(Http::SendBlocking({.method = "HEAD", .url = url}).status, 200);
  for (const std::string& bad : {url + "/slow", std::string("file:///etc/hostname"), std::string("")}) {
    // No frame is stepped here, so this timeout runs in real time.
    const HttpResponse response = Http::SendBlocking({.url = bad, .timeout = 20ms});
    EXPECT_EQ(response.status, 0) << bad;
    EXPECT_NE(response.error, "") << bad;
  }
}

TEST_F(HttpTest, ALoopbackBackendIsReachable) {
  Settings::Get().backendUrl = url;
  EXPECT_TRUE(IsNetworkReachable());
  // The name may stand for other addresses as well, such as the IPv6 one.
  EXPECT_THAT(ResolveHost("localhost"), ::testing::Contains("127.0.0.1"));
}

}  // namespace
}  // namespace Poker::Net

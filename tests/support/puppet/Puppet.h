// A phone or a table server whose clock moves only when its test says so (support/OnlineTest.h). It answers each
// command with a result and the failures that have occurred since the last.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RuntimeTest.h"

namespace Poker::Testing {

class Channel;

class Puppet : public RuntimeTest {
 public:
  static std::unique_ptr<Puppet> MakePhone();
  static std::unique_ptr<Puppet> MakeTableServer();

  // Until the test hangs up, the application quits or SIGTERM comes.
  void Run();

 protected:
  using Command = std::function<nlohmann::json(const nlohmann::json& argument)>;

  Puppet();

  virtual void Start() = 0;
  // The test can be reached from now on.
  virtual void OnConnected() {}
  virtual void AfterAdvance() {}
  virtual void Stop() = 0;

  std::map<std::string, Command> commands;

 private:
  void TestBody() override {}
  void AdvanceBy(Duration span);

  // Taps take a frame or two, by which this clock runs ahead of the test's until the next advance.
  Duration _testTime{};
};

}  // namespace Poker::Testing

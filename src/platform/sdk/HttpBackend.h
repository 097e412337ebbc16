// The backend as poker-services offers it (docs/services-api.md). Requests go out one at a time, which keeps them in
// order, and those still waiting when the application shuts down are sent before it ends. A write that does not get
// through is sent again until it does, if need be after the next sign-in.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "platform/net/Http.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Timer.h"
#include "platform/sdk/Backend.h"

namespace Poker::Sdk {

class UnsentWrites;

class HttpBackend : public Backend {
 public:
  HttpBackend();

  void Initialize(const BackendOptions& options, Done done) override;
  void SignInAnonymously(Answer<std::string> answer) override;
  void ClearSessionToken() override;
  void SignOut(std::function<void()> done) override;
  void DeleteAccount(Done done) override;
  void GetPlayerName(Answer<std::string> answer) override;
  void SetPlayerName(const std::string& name) override;
  void LoadKeys(Answer<Keys> answer) override;
  void SaveKey(const std::string& key, const std::string& value) override;
  void GetBalances(Answer<Balances> answer) override;
  void SetBalance(const std::string& currencyId, int64_t balance) override;
  void FetchConfig(Answer<std::string> answer) override;

  const Lifetime& lifetime() const { return _lifetime; }

 private:
  using ResponseHandler = std::function<void(const Net::HttpResponse&)>;

  struct Call {
    bool isWrite() const { return request.method == "PUT"; }

    Net::HttpRequest request;
    ResponseHandler onResponse;
  };

  void OnShutdown();
  void SignIn(const std::string& keptToken, Answer<std::string> answer);
  BackendResult<std::string> BeginSession(const Net::HttpResponse& response);
  template <class T>
  void Read(const std::string& path, const char* member, Answer<T> answer);
  void Write(const std::string& path, const std::string& body);
  Call MakeWrite(const std::string& path, const std::string& body) const;
  Net::HttpRequest MakeRequest(std::string method, const std::string& path, const std::string& token,
                               std::string body = {}) const;
  void Enqueue(Net::HttpRequest request, ResponseHandler onResponse);
  void QueueUnsentWrites();
  Task SendQueued();

  std::string _url;
  BackendOptions _options;
  std::filesystem::path _tokenFile;
  std::string _keptToken;     // What `_tokenFile` holds.
  std::string _sessionToken;  // Empty while not signed in.
  // The signed-in player's. A write under way shares it, and so never passes to the next player.
  std::shared_ptr<UnsentWrites> _unsent;
  std::deque<Call> _queue;  // While `_sending`, the first is under way.
  Timer _retry;
  bool _sending = false;
  Subscription _onShutdown;
  Lifetime _lifetime;
};

}  // namespace Poker::Sdk

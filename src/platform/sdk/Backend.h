// The hosted player backend: anonymous accounts with a name, cloud keys, currency balances and remote configuration.
// Requests take effect in the order they were made. Answers arrive later, on the main thread, and never after the
// backend is destroyed. A write's outcome is not reported.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Poker::Sdk {

struct BackendError {
  enum class Kind {
    Authentication,  // the service could not be reached, or did not accept the player
    Request,         // it was reached, and the request failed
  };

  Kind kind = Kind::Request;
  int code = 0;
  std::string message{};
};

// Either an error or, when there is none, the value.
template <class T>
struct BackendResult {
  T value{};
  std::optional<BackendError> error{};
};

struct BackendOptions {
  std::string environment;
  std::string profile;  // Each profile on a device is a player of its own.
};

class Backend {
 public:
  using Done = std::function<void(const std::optional<BackendError>& error)>;
  template <class T>
  using Answer = std::function<void(const BackendResult<T>& result)>;
  using Keys = std::map<std::string, std::string>;
  using Balances = std::map<std::string, int64_t>;

  virtual ~Backend() = default;

  virtual void Initialize(const BackendOptions& options, Done done) = 0;

  // Answers with the player id: that of the session token kept on the device, or else of a new player.
  virtual void SignInAnonymously(Answer<std::string> answer) = 0;
  // Forgets the token kept on the device, so that the next sign-in makes a new player.
  virtual void ClearSessionToken() = 0;
  // Ends the session and clears its token. `done` is called whether or not the service could be told.
  virtual void SignOut(std::function<void()> done) = 0;
  virtual void DeleteAccount(Done done) = 0;

  // A player without a name is given one. The service may append "#" and a tag.
  virtual void GetPlayerName(Answer<std::string> answer) = 0;
  virtual void SetPlayerName(const std::string& name) = 0;

  virtual void LoadKeys(Answer<Keys> answer) = 0;
  virtual void SaveKey(const std::string& key, const std::string& value) = 0;

  virtual void GetBalances(Answer<Balances> answer) = 0;
  virtual void SetBalance(const std::string& currencyId, int64_t balance) = 0;

  // Answers with the text of a JSON object.
  virtual void FetchConfig(Answer<std::string> answer) = 0;
};

}  // namespace Poker::Sdk

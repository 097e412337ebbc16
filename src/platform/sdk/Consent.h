// The service that asks the player's consent to adverts, and remembers it. It calls back later, on the main thread.
#pragma once

#include <functional>
#include <string>

namespace Poker::Sdk {

struct ConsentRequest {
  bool underAgeOfConsent = false;
};

class Consent {
 public:
  // `error` is empty on success.
  using Done = std::function<void(const std::string& error)>;

  virtual ~Consent() = default;

  virtual void Update(const ConsentRequest& request, Done done) = 0;
  virtual bool canRequestAds() const = 0;
  virtual void ShowFormIfRequired(Done done) = 0;
};

}  // namespace Poker::Sdk

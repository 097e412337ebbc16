// The platform's sheet for passing a text on to another app.
#pragma once

#include <string>

namespace Poker::Sdk {

struct ShareContent {
  std::string subject{};
  std::string title{};
  std::string text{};
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void Share(const ShareContent& content) = 0;
};

}  // namespace Poker::Sdk

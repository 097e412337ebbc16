// The base of the toolkit's tests: a panel, the theme, recorded sound and log, and frames of 5 ms.
#pragma once

#include <gmock/gmock.h>

#include "platform/runtime/Log.h"
#include "platform/ui/Layout.h"
#include "support/FoundationTest.h"
#include "support/UiDriver.h"
#include "toolkit/ToolkitElements.h"

namespace Poker::Testing {

class ToolkitTest : public FoundationTest {
 protected:
  ToolkitTest() {
    RegisterToolkitElements();
    longestFrame = 5ms;
  }

  // Shows the one element that `xml` describes.
  template <class T>
  T& Show(const std::string& xml) {
    return dynamic_cast<T&>(ui.Show(UI::InstantiateText("<Layout>" + xml + "</Layout>")));
  }

  UiDriver ui;
  std::vector<std::string> log;

 private:
  Subscription _logging =
      Log::onMessage.Subscribe([this](Log::Level, const std::string& line) { log.push_back(line); });
};

}  // namespace Poker::Testing

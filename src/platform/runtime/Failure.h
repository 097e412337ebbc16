// Where an exception goes when nobody is there to catch it: a failing timer, frame step or unawaited task is
// reported and the program carries on.
#pragma once

#include <exception>
#include <string>

#include "platform/runtime/Event.h"

namespace Poker::Failure {

// Raised with the text of each reported failure. Tests listen, so that none passes unseen.
inline Event<const std::string&> onReported;

void Report(const std::exception_ptr& failure);

template <class Action>
void Contain(Action&& action) {
  try {
    action();
  } catch (...) {
    Report(std::current_exception());
  }
}

}  // namespace Poker::Failure

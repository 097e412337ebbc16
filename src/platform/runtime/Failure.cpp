#include "platform/runtime/Failure.h"

#include "platform/runtime/Log.h"

namespace Poker::Failure {
namespace {

std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void Report(const std::exception_ptr& failure) {
  const std::string text = Describe(failure);
  Log::Error("Uncaught failure: {}", text);
  onReported.Raise(text);
}

}  // namespace Poker::Failure

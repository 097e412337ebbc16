/*
 * Gets the text of an uncaught exception by throwing it again, then logs it and passes it to the
 * listeners; a cancellation has no text and stops there.
 */
#include "platform/runtime/Failure.h"

#include <optional>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Log.h"

namespace Poker::Failure {
namespace {

// Nothing for a cancellation, which is no failure.
std::optional<std::string> Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCancelled&) {
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void Report(const std::exception_ptr& failure) {
  const std::optional<std::string> text = Describe(failure);
  if (!text) return;
  // Logged first, so the failure is on record even if a listener throws.
  Log::Error("Uncaught failure: {}", *text);
  onReported.Raise(*text);
}

}  // namespace Poker::Failure

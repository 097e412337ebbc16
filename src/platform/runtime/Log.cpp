/*
 * Finds out whether a line has a reader before formatting it, then hands the one finished text to
 * standard error, to the subscribers of `onMessage`, or to both.
 */
#include "platform/runtime/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <thread>

namespace Poker::Log {
namespace {

std::atomic<bool> isEnabled = false;
// Holds the main thread because statics are initialised on it, before `main`.
const std::thread::id kMainThread = std::this_thread::get_id();

void Print(Level level, const std::string& text) {
  // Indexed by `Level`, so the order must match the enum: `Warning` is 1 and picks `warn`.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  static spdlog::logger logger("poker", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.log(kLevels[static_cast<std::size_t>(level)], spdlog::string_view_t(text));
}

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  // The thread is compared first, so other threads never look at the subscribers.
  const bool overheard = std::this_thread::get_id() == kMainThread && onMessage.hasSubscribers();
  if (!isEnabled && !overheard) return;
  const std::string text = fmt::vformat(format, args);
  if (isEnabled) Print(level, text);
  if (overheard) onMessage.Raise(level, text);
}

}  // namespace Poker::Log

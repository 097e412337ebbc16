// The developer log, written to standard error while it is switched on.
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

#include "platform/runtime/Event.h"

namespace Poker::Log {

enum class Level { Info, Warning, Error };

// Raised for the main thread's lines even while the log is off, so that a test can read them.
inline Event<Level, const std::string&> onMessage;

void SetEnabled(bool enabled);

// Formats the line only when somebody will see it. Safe on any thread.
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Poker::Log

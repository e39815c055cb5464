// The developers' log. Lines go to standard error unless a sink takes them.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, const std::string&)>;

void Write(LogLevel level, const std::string& message);
/// Sends every line to `sink` (an empty one restores standard error) and returns the previous sink.
Sink Redirect(Sink sink);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; an exception is logged as having happened in `place` and goes no further.
template <class Work> void Guard(const char* place, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Error("Exception in {}: {}", place, error.what());
    }
}

} // namespace Log

/// The type's name as written in the source.
std::string TypeName(const std::type_info& type);

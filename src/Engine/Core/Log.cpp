/*
 * Passes each log line to the current sink, or to standard error when there is none, and makes
 * type names readable.
 */
#include "Engine/Core/Log.h"

#include <cxxabi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {
Log::Sink currentSink;
}

void Log::Write(LogLevel level, const std::string& message) {
    // Indexed by `LogLevel`, so the order must match the enum's.
    static constexpr std::array kLabels{"info", "warning", "error"};
    if (currentSink)
        currentSink(level, message);
    else
        std::fprintf(stderr, "[%s] %s\n", kLabels[std::size_t(level)], message.c_str());
}

Log::Sink Log::Redirect(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free`. It returns null on failure,
    // and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

/*
 * Formats printf-style messages into a string of the needed length and passes them, with the tag
 * in front, to the engine's log. Debug and info messages both end up at the engine's info level.
 */
#include "platform/support/jni/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace corvane::core::log {
namespace {

enum Priority { kDebug = 3, kInfo = 4, kWarn = 5, kError = 6 };

}  // namespace

int android_priority(log_level level) {
    switch (level) {
        case log_level::debug: return kDebug;
        case log_level::info: return kInfo;
        case log_level::warning: return kWarn;
        case log_level::error: return kError;
    }
    // Reached only by a value outside the enumeration.
    return kWarn;
}

void log_message(log_level level, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    vlog_message(level, tag, format, arguments);
    va_end(arguments);
}

void vlog_message(log_level level, const char* tag, const char* format, va_list arguments) {
    va_list measuring;
    // Measuring uses up a `va_list`, so it works on a copy and leaves `arguments` for the real
    // pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // "%d ms" with 12 measures 5, and the second pass writes "12 ms" plus the terminator, hence
    // the size + 1. A negative length, which signals a formatting error, gives an empty line.
    std::string line(length > 0 ? length : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, arguments);

    switch (android_priority(level)) {
        case kError: engine::logError("{}: {}", tag, line); break;
        case kWarn: engine::logWarning("{}: {}", tag, line); break;
        default: engine::logInfo("{}: {}", tag, line); break;
    }
}

}  // namespace corvane::core::log

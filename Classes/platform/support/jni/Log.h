#pragma once

#include <cstdarg>

namespace corvane::core::log {

enum class log_level { debug = 0, info = 1, warning = 2, error = 3 };

/// The platform log's priority for a level: 3 to 6 for debug to error, and warn (5) for anything else.
int android_priority(log_level level);

/// Writes one formatted line, under a tag, to the platform's log.
void log_message(log_level level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void vlog_message(log_level level, const char* tag, const char* format, va_list arguments);

}  // namespace corvane::core::log

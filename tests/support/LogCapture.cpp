/*
 * Routes the engine's log to itself from construction to destruction, sorting errors and warnings
 * into lists that the take methods hand over and empty under one lock.
 */
#include "tests/support/LogCapture.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

LogCapture::LogCapture() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) fmt::print("warning: {}\n", line);
        std::lock_guard lock(mutex_);
        if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        if (level == engine::LogLevel::Warning) warnings_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it must be gone before the members are.
    engine::setLogSink({});
    for (const std::string& error : errors_) ADD_FAILURE() << "Logged: " << error;
}

std::vector<std::string> LogCapture::takeErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

std::vector<std::string> LogCapture::takeWarnings() {
    std::lock_guard lock(mutex_);
    return std::exchange(warnings_, {});
}

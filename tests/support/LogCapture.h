#pragma once

#include <mutex>
#include <string>
#include <vector>

/// Collects the errors that are logged while it lives. Those that the test has not taken by the end fail it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The errors since the last call.
    std::vector<std::string> takeErrors();

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
};

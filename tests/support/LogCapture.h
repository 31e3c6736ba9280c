#pragma once

#include <mutex>
#include <string>
#include <vector>

/// Collects the errors that are logged while it lives. Those that the test has not taken by the end fail it. Warnings
/// are printed, and kept for a test that wants none.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The errors since the last call.
    std::vector<std::string> takeErrors();
    std::vector<std::string> takeWarnings();

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

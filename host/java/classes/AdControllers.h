#pragma once

#include <atomic>

#include "host/java/StandInClass.h"

namespace host::java {

/// One kind of ad of the mediation service. An ad loads in a frame, shows as a dialog, and is followed by the next.
class AdKind : public StandInClass {
public:
    void onProcessStarted() override;

    /// The network has ads to give.
    bool hasFill = true;

protected:
    struct Format {
        const char* name;
        const char* title;
        /// The native method that hears of an ad watched to its end.
        const char* watchedReport;
        bool canBeSkipped;
    };

    AdKind(JavaSide& java, std::string path, Format format);

private:
    void load();
    void show(const std::string& placement);
    void close(bool watched);

    Format format_;
    std::atomic<bool> loaded_ = false;
    std::atomic<bool> showing_ = false;
};

class RewardedAdController : public AdKind {
public:
    explicit RewardedAdController(JavaSide& java);
};

class InterstitialAdController : public AdKind {
public:
    explicit InterstitialAdController(JavaSide& java);
};

}  // namespace host::java

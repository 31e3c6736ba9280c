#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "host/java/StandInClass.h"

namespace host::java {

/// One kind of ad of the mediation service. An ad loads in a frame, and shows as a panel over the game that says it
/// is an ad and counts down, with a button to close it. The back key does nothing while it plays, and closes it as
/// the button does once it has played. The next ad loads when one closes. A test can take the fill
/// away, and end the ad on screen as it likes: `finish` as if it had played to its end, `abandon` as if the player had
/// left it early. A report that the library gets while no game is loaded is one that "finishes during a reload".
class AdKind : public StandInClass {
public:
    void onProcessStarted() override;

    /// Ends the ad on screen now, as played to its end: its report follows in a later frame.
    void finish();
    /// Closes the ad on screen now, before its end, which pays nothing.
    void abandon();
    bool isShowing() const { return showing_; }

    /// The network has ads to give.
    bool hasFill = true;
    /// How long an ad plays, in seconds of the clock.
    double duration = 15;
    /// What each ad shown pays the developer, in dollars, as the network reports it.
    double revenue = 0.01;

protected:
    struct Format {
        const char* name;
        const char* title;
        /// The native method that hears of an ad watched to its end.
        const char* watchedReport;
        /// Closing it early forfeits the reward.
        bool rewarded;
    };

    AdKind(JavaSide& java, std::string path, Format format);

    void load();

private:
    void show(const std::string& placement);
    void close(bool watched);
    std::string countdownText() const;
    double secondsLeft() const;

    Format format_;
    std::atomic<bool> loaded_ = false;
    std::atomic<bool> showing_ = false;
    std::atomic<double> shownAt_ = 0;
};

class RewardedAdController : public AdKind {
public:
    explicit RewardedAdController(JavaSide& java);
};

/// Keeps an interstitial loaded by itself, from the start of the process on.
class InterstitialAdController : public AdKind {
public:
    explicit InterstitialAdController(JavaSide& java);
    void onProcessStarted() override;
};

}  // namespace host::java

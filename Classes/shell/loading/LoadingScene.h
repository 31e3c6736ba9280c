#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Scene.h"

class LoadingSceneProgress;

/// Carries the percentage, a float.
inline constexpr std::string_view kNotificationLoadingStateChange = "loadingStateChange";

/// What the player sees from the launch, and from every reload, until the game starts.
class LoadingScene : public engine::Scene {
public:
    /// `completion` runs once the bar is full and the logo has played.
    static LoadingScene* create(std::function<void()> completion);
    bool init(std::function<void()> completion);

    /// The scene on screen, which must be a loading scene.
    static LoadingScene& get();
    /// Moves the bar, if one is showing.
    static void setProgress(float percent);

    void loadGameStarted();
    void runStartAnimation();
    /// Reports how far the load had come when the player left.
    void loadingFailed() const;

private:
    LoadingSceneProgress* progressLayer_ = nullptr;
    double loadStartTime_ = 0;
};

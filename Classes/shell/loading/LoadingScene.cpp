/*
 * Puts the progress layer on screen and stands between it and the rest of the program. Percentages
 * travel as notifications, so the code that loads needs no scene at hand, while the start of a
 * load and of the logo animation are passed straight to the layer. The start time taken in init
 * gives a failed load its duration.
 */
#include "shell/loading/LoadingScene.h"

#include <algorithm>

#include "Base/server/QRSTime.h"
#include "Base/util/NumberHelpers.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/app/GameApp.h"
#include "shell/loading/LoadingSceneProgress.h"

using namespace engine;

LoadingScene* LoadingScene::create(std::function<void()> completion) {
    return createObjectFunction<LoadingScene>(std::move(completion));
}

bool LoadingScene::init(std::function<void()> completion) {
    progressLayer_ = LoadingSceneProgress::create(std::move(completion));
    loadStartTime_ = QRSTime::currentTimeServer();
    addChild(progressLayer_);
    return progressLayer_ != nullptr;
}

LoadingScene& LoadingScene::get() {
    return dynamic_cast<LoadingScene&>(*Director::get().getRunningScene());
}

void LoadingScene::setProgress(float percent) {
    postNotification(kNotificationLoadingStateChange, percent);
}

void LoadingScene::loadGameStarted() {
    progressLayer_->loadGameStarted();
}

void LoadingScene::runStartAnimation() {
    progressLayer_->runStartAnimation();
}

void LoadingScene::loadingFailed() const {
    if (GameApp::get().accountDeleted) return;
    // A server time set back since the start would give a negative duration, which is sent as 0;
    // 12.9 is sent as 12.
    AnalyticsController::sendLoadingFailed(std::max(truncateToInt(QRSTime::currentTimeServer() - loadStartTime_), 0),
                                           static_cast<int>(progressLayer_->getPercentage()));
}

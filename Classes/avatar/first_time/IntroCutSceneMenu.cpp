/*
 * Plays a film scaled to cover the screen, with the background music stopped when the menu is set
 * up. The film's completion and a late enough tap both lead to finish(), which reports back,
 * starts the music again and leaves the menu.
 */
#include "avatar/first_time/IntroCutSceneMenu.h"

#include "Base/nodes/NodeLayout.h"
#include "engine/render/VideoPlayer.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

constexpr Size kVideoSize{1010, 1340};
constexpr float kSkippableAfter = 8.2f;

}  // namespace

IntroCutSceneMenu* IntroCutSceneMenu::create(Callback onCutSceneDone) {
    return createObjectFunction<IntroCutSceneMenu>(std::move(onCutSceneDone));
}

bool IntroCutSceneMenu::init(Callback onCutSceneDone) {
    if (!initScreen("IntroCutScene.plist")) return false;
    onCutSceneDone_ = std::move(onCutSceneDone);
    backKeyAction = BackKeyAction::AskToQuit;

    setAppearance();
    AnalyticsController::onboardingSplashShown();
    WwiseWrapper::get().stopBackgroundMusic();
    return true;
}

void IntroCutSceneMenu::setAppearance() {
    videoPlayer_ = VideoPlayer::create();
    videoPlayer_->setAnchorPoint(anchor::kCenter);
    videoPlayer_->setContentSize(kVideoSize);
    videoPlayer_->setPosition(getContentSize().center());
    // The content size has to be set by now, as the scale is worked out from it.
    scaleNodeToCoverSize(*videoPlayer_, getContentSize());
    addChild(videoPlayer_);

    videoPlayer_->setFileName("LUMIQ_Cut_Scene_WITH_SOUND.mp4");
    videoPlayer_->setKeepAspectRatioEnabled(true);
    videoPlayer_->setEventListener([this](VideoPlayer&, VideoPlayer::Event event) {
        if (event == VideoPlayer::Event::Completed) finish();
    });
    videoPlayer_->play();
}

void IntroCutSceneMenu::onTouchEnded(const Touch&) {
    // A tap at exactly 8.2 is still ignored; the elapsed time must be past it.
    if (videoPlayer_->getTimeElapsed() <= kSkippableAfter) return;
    AnalyticsController::buttonClicked("Skip FTUE");
    videoPlayer_->pauseVideo();
    finish();
}

void IntroCutSceneMenu::finish() {
    // The callback runs while this menu is still up, since exitMenu() comes last.
    onCutSceneDone_();
    WwiseWrapper::get().playBackgroundMusic();
    exitMenu();
}

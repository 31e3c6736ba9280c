/*
 * Draws the loading screen and decides when loading is over. Each percentage that arrives by
 * notification becomes a short tween, which redraws the bar and its label step by step. Two flags
 * share the decision: one is set when the bar has reached 100, the other when the logo animation
 * has ended or there is none. Whichever comes last runs the completion, so runStartAnimation has
 * to be called once, or a full bar alone will not start the game. A new load resets the bar's flag
 * but not the logo's.
 */
#include "shell/loading/LoadingSceneProgress.h"

#include <algorithm>

#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizationController.h"
#include "Base/scene/LevelSpine.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Random.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/loading/LoadingScene.h"

using namespace engine;

namespace {

constexpr float kFull = 100;
constexpr float kBarMoveDuration = 0.1f;
constexpr float kTipInterval = 2;
constexpr float kLogoScale = 0.95f;
constexpr std::string_view kTipTimer = "changeLabel";

}  // namespace

LoadingSceneProgress* LoadingSceneProgress::create(Callback completion) {
    return createObjectFunction<LoadingSceneProgress>(std::move(completion));
}

bool LoadingSceneProgress::init(Callback completion) {
    if (!initScreen("LoadingSceneProgress.plist")) return false;
    addObserver(kNotificationUsernameReceived, &LoadingSceneProgress::setUsername);
    addObserver(kNotificationLoadingStateChange, &LoadingSceneProgress::setProgress);
    completionCallback_ = std::move(completion);
    setAppearance();
    setInitalValues();
    return true;
}

void LoadingSceneProgress::setAppearance() {
    const Size screen = QELDeviceInfo::getDeviceSize();

    // The foreground hangs from its top edge down to the bar, or is centred there when the screen is too narrow.
    Node& foreground = node("foregroundImage");
    const float gap = foreground.getPositionY() - node("loadingBack").getPositionY();
    const float heightFit = gap / foreground.getContentSize().height;
    const float widthFit = screen.width / foreground.getContentSize().width;
    // With a gap of 600, an image of 1000 by 1200 and a screen 400 wide, heightFit is 0.5 and
    // widthFit 0.4. The image is scaled to 0.4, and its centre goes 300 below the old top edge,
    // the middle of the gap.
    foreground.setScale(std::min(heightFit, widthFit));
    if (heightFit > widthFit) {
        foreground.setPositionY(foreground.getPositionY() - gap / 2);
        foreground.setAnchorPoint(anchor::kCenter);
    }

    Node& background = node("loadingBackground");
    const Size box = background.getBoundingBox().size;
    // The larger ratio makes the image cover the screen in both directions; the smaller one would
    // leave a strip bare.
    background.setScale(scaled(std::max(screen.width / box.width, screen.height / box.height)));

    setUsername();
    setLabel("versionLabel", "v" + IosFunctions::getBundleVersion());
}

void LoadingSceneProgress::setInitalValues() {
    showPercentage(0);
}

void LoadingSceneProgress::setUsername() {
    const std::string username = QRSDataManager::getUsername();
    setLabel("userID", username);
    node("userIDLabel").setVisible(!username.empty());
}

void LoadingSceneProgress::loadGameStarted() {
    // The screen was built before the player's language was applied, which a load does first: the caption over the
    // player's id is built again from the layout, in her language.
    detachAndClone("userIDTitle");
    // A bar that an earlier load filled must not start the game for this one.
    progressDone_ = false;
    if (isScheduled(kTipTimer) || percentage_ > 0) setProgress(0);
    // Tips still running from an interrupted load carry on. A bar that filled up has stopped the
    // timer, so a load after that chooses a new first tip and starts it again.
    if (isScheduled(kTipTimer)) return;

    const std::string path = LocalizationController::get().getLocalizedPlistPath("102_tips.plist");
    tips_ = path.empty() ? ValueVector() : loadPropertyList(path).asValueVector();
    // An empty list must not get further: there would be no tip to pick, and changeLabel would
    // divide by zero.
    if (tips_.empty()) return;
    tipIndex_ = Random::shared().index(tips_.size());
    changeLabel();
    schedule(kTipTimer, kTipInterval, [this] { changeLabel(); });
}

void LoadingSceneProgress::changeLabel() {
    setLabel("loadingLabel", tips_[tipIndex_].asString());
    // Wraps round at the end: with three tips and a start at 2, the order is 2, 0, 1, 2.
    tipIndex_ = (tipIndex_ + 1) % tips_.size();
}

void LoadingSceneProgress::setProgress(float percent) {
    const float target = std::clamp(percent, 0.f, kFull);
    // The tween starts from what the bar shows now, not from the last target. If a move from 15 to
    // 25 is cut off at 20, the next one sets out from 20 without a jump.
    Action* move = TweenWithFunction::create(kBarMoveDuration, percentage_, target,
                                             [this](double value) { showPercentage(static_cast<float>(value)); });
    Action* finish = call([this] {
        // Stops the tip timer, which also tells loadGameStarted that no tips are running.
        unscheduleAllCallbacks();
        progressDone_ = true;
        completeWhenBothAreDone();
    });

    Node& bar = node("loadingProgressSprite");
    // Drops the move in progress together with a finish that may be waiting behind it, so a bar
    // sent back on its way to 100 does not count as full.
    bar.stopAllActions();
    bar.runAction(target < kFull ? move : sequence(move, finish));
}

void LoadingSceneProgress::showPercentage(float percent) {
    percentage_ = percent;
    node("loadingProgressSprite").setScaleX(scaled(percent / kFull));
    // The label cuts off decimals: 99.9 shows as 99%, and 100% appears only when the bar is really
    // full.
    setLabel("loadingProgressLabel", std::to_string(static_cast<int>(percent)) + "%");
}

void LoadingSceneProgress::runStartAnimation() {
    LevelSpine* logo = LevelSpine::create("lumiq_logo.json", "lumiq_logo.atlas");
    const ValueVector animations = logo ? logo->getSkeleton()->getAnimations() : ValueVector();
    // With nothing to wait for, the still logo stays.
    startAnimationDone_ = animations.empty();
    if (startAnimationDone_) return;

    Node& holder = node("logoHolder");
    logo->setAnchorPoint(anchor::kCenter);
    logo->setPosition(holder.getContentSize().center());
    logo->setScale(scaled(kLogoScale));
    holder.addChild(logo);
    node("logo").setVisible(false);

    // Played once and not looped, because its end is what the completion waits for.
    logo->runAnimation(animations.front().asString(), /*loop=*/false);
    logo->getSkeleton()->addAnimationCompletedListener([this](const TrackEntry&) {
        startAnimationDone_ = true;
        completeWhenBothAreDone();
    });
    logo->getSkeleton()->addEventListener([](const TrackEntry&, std::string_view event) {
        if (event == "playSound") WwiseWrapper::get().startLoadingAnimationMusic();
    });
}

void LoadingSceneProgress::completeWhenBothAreDone() {
    // The callback is taken out of the member before it runs, so it runs once even if an animation
    // or the bar finishes again. It also stays alive during the call if it destroys this layer.
    if (startAnimationDone_ && progressDone_ && completionCallback_) std::exchange(completionCallback_, {})();
}

/*
 * Plays a timed animation in which a heart fills in three stages, with moving waves and a changing
 * label, then leaves and calls the finish callback. Entering the screen starts animateMenu, the
 * master sequence that runs on the menu itself. Each stage in it starts separate actions on the
 * fill, the waves and the label, and then waits long enough for the fill and a rest. The timing of
 * the parts is therefore tied together only by their durations.
 */
#include "avatar/first_time/FTUEProfileCreatingMenu.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

/// The animation was timed at 30 frames a second.
constexpr float frames(int count) {
    return static_cast<float>(count) / 30;
}

// The level is the share of the full height reached at the end of the stage; the rest is the pause
// after it, in seconds.
struct Stage {
    float level;
    float rest;
};

// Levels must rise from stage to stage, since the difference between neighbours gives the fill
// time.
constexpr Stage kStages[] = {{0.32f, frames(118)}, {0.8f, frames(94)}, {1, 0}};
/// For the whole heart, without the rests.
constexpr float kFillDuration = 3;

constexpr float kSwell = 1.1f;
constexpr float kRaysDelay = 0.3267f;
constexpr float kMaskOffset = 22;

constexpr float kWaveWidth = 255;
constexpr float kWaveSpeed = 5.68f * 70;

/// Runs to the end of its track, then along the whole track for ever.
void animateWave(Node& wave, int direction, float width) {
    // A track is two widths long and centred on 0, and direction decides which end is the start.
    const Vec2 start(-direction * width, wave.getPositionY());
    const Vec2 end(direction * width, wave.getPositionY());
    const auto loop = [&wave, start, end, width] {
        // At a width of 255 a pass covers 510 units in about 1.28 seconds, then the wave jumps
        // back to the start. With its partner one width away, the partner is at the middle at that
        // moment.
        wave.runAction(repeatForever(sequence(place(start), moveTo(2 * width / kWaveSpeed, end))));
    };
    wave.stopAllActions();
    // The first run covers only the distance left, at the speed of the loop: from 55 towards 255
    // it is 200 units, or about half a second. Old actions are stopped first, or they would go on
    // moving the wave as well.
    wave.runAction(sequence(moveTo((width - direction * wave.getPositionX()) / kWaveSpeed, end), call(loop)));
}

/// Two copies of a wave, one width apart.
void animateWavePair(Node& first, Node& second, int direction, float width) {
    // Multiplying by direction makes the larger value the one further ahead, whichever way the
    // waves move. The roles can therefore swap when the direction turns.
    const bool firstLeads = direction * first.getPositionX() >= direction * second.getPositionX();
    Node& front = firstLeads ? first : second;
    Node& back = firstLeads ? second : first;

    // The follower is put exactly one width behind: moving right with the front at 100 and a width
    // of 255, it goes to -155. This must precede animateWave, which reads the position to time the
    // first run.
    back.setPositionX(front.getPositionX() - direction * width);
    animateWave(front, direction, width);
    animateWave(back, direction, width);
}

}  // namespace

FTUEProfileCreatingMenu* FTUEProfileCreatingMenu::create(Callback onAnimationStarted, Callback onAnimationFinished) {
    return createObjectFunction<FTUEProfileCreatingMenu>(std::move(onAnimationStarted), std::move(onAnimationFinished));
}

bool FTUEProfileCreatingMenu::init(Callback onAnimationStarted, Callback onAnimationFinished) {
    if (!initScreen("FTUEProfileCreatingMenu.plist")) return false;
    onAnimationStarted_ = std::move(onAnimationStarted);
    onAnimationFinished_ = std::move(onAnimationFinished);
    backKeyAction = BackKeyAction::AskToQuit;
    // The closing fadeOut runs on the menu itself, so its children have to follow its opacity.
    setCascadeOpacityEnabled(true);
    setAppearance();
    return true;
}

void FTUEProfileCreatingMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::customizationLoadingShown();
    animateMenu();
}

void FTUEProfileCreatingMenu::setAppearance() {
    setBackgroundScaleAndAnimation();
    addAmbientParticles();
    createClippingProgress();
    // Remembered before the label is first animated, as its own scale passes through 0 whenever
    // the text changes.
    progressLabelScale_ = node("progressLabel").getScale();
}

void FTUEProfileCreatingMenu::setBackgroundScaleAndAnimation() {
    Node& background = node("background");
    // Read before scaling to cover, which sets a new scale. A layout scale of 1.2 on a covering
    // scale of 1.5 gives 1.8, while one below 1 counts as 1, so the screen stays covered.
    const float enlargement = std::max(background.getScale(), 1.f);
    scaleNodeToCoverSize(background, getContentSize());
    background.setScale(background.getScale() * enlargement);
    background.setOpacity(0);
    background.runAction(fadeIn(frames(14)));
}

void FTUEProfileCreatingMenu::addAmbientParticles() {
    ParticleSystem* particles =
        AnimationController::animateParticles(node("itsAMatchParticleNode"), "its_match.plist",
                                              /*removeWhenFinished=*/false, 0, ParticleSystem::PositionType::Grouped);
    if (!particles) return;
    particles->setAnchorPoint(anchor::kBottom);
    particles->setPositionVariance(scaled(particles->getPositionVariance()));
}

void FTUEProfileCreatingMenu::createClippingProgress() {
    Sprite& mask = node<Sprite>("heartMask");
    mask.removeFromParent();
    createClippingNodeForProgress(node("progressNode"), mask, node("fillNode"), scaled(kMaskOffset));
}

void FTUEProfileCreatingMenu::animateMenu() {
    animateHeartAppear();
    // All three stages are built here at once, but their work sits in calls that run when the
    // sequence reaches them. The start callback comes after 34 frames, a little over a second.
    runAction(sequence(delay(frames(34)), call(onAnimationStarted_), animateProgress(0), animateProgress(1),
                       animateProgress(2), call([this] { runEndAnimation(); }), delay(frames(38)), fadeOut(frames(10)),
                       call([this] { exitMenuWithCallback(onAnimationFinished_); })));
}

void FTUEProfileCreatingMenu::animateHeartAppear() {
    Node& heart = node("heartNode");
    // The scale from the layout is read before it is set to 0, because the bounce has to end on
    // it.
    const float scale = heart.getScale();
    heart.setScale(0);
    heart.runAction(
        AnimationController::getBounceAction(frames(14), frames(6), scale, kSwell * scale, kSwell * scale, frames(14)));

    node("rays").setOpacity(0);
    node("rays").runAction(sequence(delay(kRaysDelay), fadeIn(frames(6))));
}

Action* FTUEProfileCreatingMenu::animateProgress(int stage) {
    const auto [level, rest] = kStages[stage];
    // Time goes with the height gained: stage 1 rises from 0.32 to 0.8 and takes 0.48 * 3 = 1.44
    // seconds. Stage 0 starts from 0 and takes 0.96.
    const float duration = (level - (stage > 0 ? kStages[stage - 1].level : 0)) * kFillDuration;
    const float height = level * node("fillNode").getParent()->getContentSize().height;

    // The call only starts the fill and the label on other nodes, so the delay is what holds the
    // next stage back. For stage 0 it is 0.96 seconds plus 118 frames, about 4.9 in all.
    return sequence(call([this, height, duration, stage] {
                        animateProgressMove(height, duration);
                        animateProgressLabel(stage);
                    }),
                    delay(duration + rest));
}

void FTUEProfileCreatingMenu::animateProgressMove(float height, float duration) {
    animateWaves(/*filling=*/true);

    Node& fill = node("fillNode");
    fill.stopAllActions();
    // The target is an absolute height, so a stage goes on from where the last one stopped. On
    // arrival the waves turn round for the rest.
    fill.runAction(sequence(moveTo(duration, {fill.getPositionX(), height}), call([this] {
                                animateWaves(/*filling=*/false);
                                setTouchEnabledOnScreen(true);
                            })));
}

void FTUEProfileCreatingMenu::animateWaves(bool filling) {
    // The two pairs run against each other, and both turn when filling starts or stops.
    const int direction = filling ? 1 : -1;
    const auto wave = [this](int index) -> Node& { return node("progress_%d", index); };
    animateWavePair(wave(0), wave(1), direction, scaled(kWaveWidth));
    animateWavePair(wave(2), wave(3), -direction, scaled(kWaveWidth));
}

void FTUEProfileCreatingMenu::animateProgressLabel(int textIndex) {
    const ValueVector& texts = valueVectorForKey(Parameters::get().getParameters(), "FTUECreatingProfileTexts");
    // With fewer texts than stages the label keeps its last text.
    if (textIndex >= std::ssize(texts)) return;

    const auto changeText = [this, text = texts[textIndex].asString()] {
        setLabel("progressLabel", LocalizedText::createAndTranslate(text));
    };
    const float swollen = kSwell * progressLabelScale_;
    Node& label = node("progressLabel");
    // A visible label shrinks to 0 first, so the text changes while nothing of it can be seen, and
    // the new one bounces in.
    label.runAction(
        sequence(label.isVisible() ? scaleTo(frames(8), 0) : nullptr, call(changeText),
                 AnimationController::getBounceAction(frames(8), frames(6), progressLabelScale_, swollen, swollen)));
}

void FTUEProfileCreatingMenu::runEndAnimation() {
    node("heartNode").runAction(scaleTo(frames(24), scaled(kSwell)));
    AnimationController::explodeParticlesOnce(node("particleHolder"), "heart_burst.plist", ipadRetinaScaleFactor);
    // The label is gone after 32 + 6 = 38 frames, just when the delay in animateMenu ends and the
    // whole menu starts to fade.
    node("progressLabel").runAction(sequence(delay(frames(32)), scaleTo(frames(6), 0)));
}

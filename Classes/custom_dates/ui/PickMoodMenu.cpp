/*
 * Lets the player pick one of a date's moods, or shows how far the points have come when the date
 * is locked. init settles locked or open once, and that decides the layout, the labels and the
 * entrance. In the open form taps change selectedMood_, which enables the go button, and goClicked
 * hands the mood's name to the callback. The menu then stays up until the transition has entered,
 * and exitMenu reports an early close only when no mood was chosen.
 */
#include "custom_dates/ui/PickMoodMenu.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "custom_dates/model/CustomDatesState.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

constexpr float kSlide = 0.35f;
constexpr float kSettle = 0.175f;
constexpr float kSettleDrop = 40;
// One delay for each shown mood: animateEntrance indexes this with up to kMoodsShown - 1, so a
// larger kMoodsShown needs more entries.
constexpr float kMoodDelays[] = {0.35f, 0.45f};

}  // namespace

PickMoodMenu* PickMoodMenu::create(OnChosen onChosen, bool animateEntrance) {
    return createObjectFunction<PickMoodMenu>(std::move(onChosen), animateEntrance);
}

bool PickMoodMenu::init(OnChosen onChosen, bool animateEntrance) {
    const int dateId = UIGameState::get().customDatesDateId.value_or(0);
    // Settled before initScreen, because the choice of layout depends on it and the later calls
    // must match the one loaded.
    dateLocked_ = CustomDateController::get().isDateLocked(dateId, QRSTime::currentTimeServer());
    if (!initScreen(dateLocked_ ? "DateLockedMenu.plist" : "PickMoodMenu.plist")) return false;
    onChosen_ = std::move(onChosen);
    shownAsPopup = true;
    animateEntrance_ = animateEntrance;

    date_ = GameProfile::get().getProfile(dateId, tables::kCustomDates);
    if (date_) setLabel("titleLabel", date_->title);
    // Half the safe-area margin: a margin of 40 lifts the panel by 20.
    rootNode().setPositionY(rootNode().getPositionY() + IosFunctions::getMaxSafeAreaMargin() / 2);
    dateLocked_ ? setCollectedLovePointsAppearance() : setUnlockedAppearance();
    addObserver(kNotificationCustomDateFeatureEnded, [this] { exitMenu(); });
    return true;
}

Handler PickMoodMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"moodSelected", &PickMoodMenu::moodSelected},
                         {"goClicked", &PickMoodMenu::goClicked},
                         {"okClicked", &PickMoodMenu::exitMenu}});
}

void PickMoodMenu::setCollectedLovePointsAppearance() {
    const int needed = date_ ? date_->lovePointsThreshold : 0;
    setLabel("collectedLovePoints",
             std::to_string(CustomDateController::get().getLovePointsCollected()) + "/" + std::to_string(needed));
    const std::string collectMore = LocalizedText::createAndTranslate("Collect more to unlock ").text;
    setLabel("collectMoreLabel", collectMore + (date_ ? date_->title : "") + "!");
}

void PickMoodMenu::setUnlockedAppearance() {
    if (!date_) return;
    setLabel("descriptionLabel", date_->description);
    if (!date_->locationBackground.empty()) node<Sprite>("locationBackground").setTexture(date_->locationBackground);
    setMoodAppearances(CustomDatesState::get().activeNPCId.value_or(0));
    updateGoButton();
}

int PickMoodMenu::shownMoods() const {
    // Three moods give 2, one gives 1, and a missing date gives 0.
    return date_ ? std::min(kMoodsShown, static_cast<int>(date_->moods.size())) : 0;
}

void PickMoodMenu::setMoodAppearances(int npcId) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    // date_ is used without a check here; setUnlockedAppearance returns earlier when it is null.
    npcsChoice_ = CustomDateController::getNPCFavoriteDateMoodIndex(npc ? npc->hotness : 0, date_->moods);
    for (int i = 0; i < kMoodsShown; ++i) {
        // A date with fewer moods hides the buttons that it has nothing for.
        if (i >= shownMoods()) {
            node("choiceBtn_%d", i).setVisible(false);
            continue;
        }
        const DateMood& mood = date_->moods[i];
        node<Label>("moodName_%d", i).setString(LocalizedText::createAndTranslate(mood.name));
        if (!mood.icon.empty()) node<Sprite>("moodEmoji_%d", i).setTexture(mood.icon);
        const bool choice = i == npcsChoice_;
        node("npcChoiceNode_%d", i).setVisible(choice);
        if (choice && npc) {
            node<Label>("npcChoice_%d", i)
                .setString(LocalizedText::createAndTranslate("[NPCShortName]'s choice!")
                               .with("[NPCShortName]", npc->shortName));
        } else {
            // Without the NPC's line beside it the name moves to the centred spot.
            node("moodName_%d", i).setPosition(node("centeredPosition_%d", i).getPosition());
        }
        node("playedBefore_%d", i)
            .setVisible(CustomDatesState::get().isDateWithMoodFinished(date_->profileId, mood.name));
    }
}

void PickMoodMenu::updateGoButton() {
    node<MenuItem>("goButton").setEnabled(selectedMood_ >= 0);
}

void PickMoodMenu::moodSelected(MenuItem& button) {
    const int tapped = button.getTag();
    // From no selection, tapping 0 selects it; tapping 1 then clears 0 and selects 1; tapping 1
    // again returns to -1, which disables the go button.
    for (int i = 0; i < kMoodsShown; ++i) {
        auto& mood = node<MenuItem>("choiceBtn_%d", i);
        if (i != tapped) {
            mood.unselected();
        } else if (selectedMood_ == tapped) {
            mood.unselected();
            selectedMood_ = -1;
        } else {
            mood.selected();
            selectedMood_ = tapped;
        }
    }
    updateGoButton();
}

void PickMoodMenu::goClicked() {
    if (!date_ || selectedMood_ < 0 || selectedMood_ >= shownMoods()) return;
    // Set before the callback and the exit, so that exitMenu does not report an early close.
    moodChosen_ = true;
    // Keeps a second tap from choosing twice while the menu waits to leave.
    node<MenuItem>("goButton").setEnabled(false);
    const bool npcsChoice = selectedMood_ == npcsChoice_;
    // Registered before the callback runs, so the notification is not missed if it is posted
    // during that call.
    addObserver("dateTransitionEnterFinished", [this] { exitMenu(); });
    if (onChosen_) onChosen_(date_->moods[selectedMood_].name, npcsChoice);
}

void PickMoodMenu::exitMenu() {
    if (!moodChosen_) postNotification("pickMoodMenuClosedEarly");
    // A further exit, such as the feature ending during the close, then does not post the
    // notification twice.
    moodChosen_ = true;
    exitMenuWithCallback({});
}

void PickMoodMenu::onEnter() {
    QELLayer::onEnter();
    postNotification("pickMoodMenuEnter");
    if (animateEntrance_) animateEntrance();
}

void PickMoodMenu::animateEntrance() {
    Node& root = rootNode();
    // Read before the slide is made, so the settle ends 40 scaled units below the layout's
    // position wherever the slide starts.
    const Vec2 rest = root.getPosition();
    root.runAction(sequence(AnimationController::getAnimateAppearFrom(MoveDirection::Down, root, kSlide),
                            moveTo(kSettle, rest - Vec2(0, scaled(kSettleDrop)))));
    if (dateLocked_) return;
    for (int i = 0; i < shownMoods(); ++i) {
        AnimationController::animateAppearWithBounce(node("choiceBtn_%d", i), 0.1f, 0.3f, kMoodDelays[i]);
    }
}

float PickMoodMenu::animatePopupDisappear() {
    Node& root = rootNode();
    root.runAction(AnimationController::getAnimateDisappearTo(MoveDirection::Down, root, kSlide));
    // The same length as the slide, so the caller can wait for it.
    return kSlide;
}

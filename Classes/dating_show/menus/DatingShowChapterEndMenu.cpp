/*
 * Offers the next chapter or a replay of the one just finished, with texts and lock state taken
 * from the controller at init. Both buttons first check that the show still runs, then give the
 * controller a callback; the screen leaves only when that callback runs. Playing on, replaying and
 * plain exit all go through exitAndClearChapter and differ in the controller call that follows it.
 */
#include "dating_show/menus/DatingShowChapterEndMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/menus/DatingShowEndMenus.h"
#include "dating_show/model/DatingShowProfile.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr float kTimerFade = 0.3f;

DatingShowController& theShow() {
    return DatingShowController::get();
}

}  // namespace

DatingShowChapterEndMenu* DatingShowChapterEndMenu::create() {
    return createObjectFunction<DatingShowChapterEndMenu>();
}

bool DatingShowChapterEndMenu::init() {
    if (!initScreen("DatingShowChapterEndMenu.plist")) return false;
    shownAsPopup = true;
    setAppearance();
    return true;
}

void DatingShowChapterEndMenu::setAppearance() {
    // The show has moved on already: the chapter named here is the next one to play.
    const bool locked = theShow().isNextConversationLocked();
    node("timerHolder").setVisible(locked);
    if (locked) {
        const double unlockTime = theShow().getNextConversationUnlockTimestamp();
        // The unlock time is captured once and the server clock is read on each call: an unlock at
        // 1000 with the server at 940 leaves 60. The last callback fades out the whole holder, not
        // just the label.
        AnimationController::scheduleTimer(
            node<Label>("timerLabel"), [unlockTime] { return unlockTime - QRSTime::currentTimeServer(); },
            [this] { AnimationController::animateFadeOut(node("timerHolder"), kTimerFade); });
    }
    setLabel("descriptionLabel", theShow().getActiveConversationParameters().conversationEndDescription);
    setLabel("chapterNumberLabel", theShow().getChapterTitleLocalized());
    setLabel("replayDescriptionLabel", LocalizedText::createAndTranslate(theShow().chapterEndReplayDescription));
}

void DatingShowChapterEndMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::datingShowPopupShown("DatingShowReplay");
}

Handler DatingShowChapterEndMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"playButtonClicked", &DatingShowChapterEndMenu::playButtonClicked},
                         {"replayButtonClicked", &DatingShowChapterEndMenu::replayButtonClicked}});
}

void DatingShowChapterEndMenu::playButtonClicked() {
    if (!guardShowRunning(*this)) return;
    // The controller decides when the callback runs, so it carries a managed pointer to the menu
    // instead of a raw this.
    theShow().tryToContinueConversation([menu = AutoManagedPtr<DatingShowChapterEndMenu>(this)] {
        exitAndClearChapter(*menu, [] { theShow().conversationChapterEndContinueClicked(); });
    });
}

void DatingShowChapterEndMenu::replayButtonClicked() {
    if (!guardShowRunning(*this)) return;
    theShow().showChapterReplayConfirmationPopup([menu = AutoManagedPtr<DatingShowChapterEndMenu>(this)] {
        // "ConversationEnd" marks the replay as coming from this menu; the show end menu passes
        // "SeasonEnd" to the same call.
        exitAndClearChapter(*menu, [] { theShow().resetJustFinishedConversation("ConversationEnd"); });
    });
}

void DatingShowChapterEndMenu::exitMenu() {
    // Leaving without a choice still clears the finished chapter, and only then asks for the intro
    // menu.
    exitAndClearChapter(*this, [] { theShow().tryOpenIntroMenu(); });
}

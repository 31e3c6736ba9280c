/*
 * Decides when a banner may slide in and holds it back until then. A new banner enters through
 * showOrQueueNotification, which shows it, appends it to pendingNotifications or, for a story
 * banner within the cooldown, to delayedStoryNotifications. Layer events and the texting threshold
 * lead to showQueuedOrAutoCloseActiveNotification, which offers the head of the queue or has an
 * unwelcome banner closed. Delayed banners return through the timer that storyNotificationShown
 * starts. While activeNotification is set no other banner is shown; show sets it, and the exit
 * event of that same banner clears it.
 */
#include "platform/notifications/InGameNotificationController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/FileHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"
#include "platform/banners/InGameNotificationMenu.h"
#include "platform/notifications/NotificationController.h"
#include "shell/state/SessionState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "texting/history/TextingMessageType.h"

using namespace engine;

namespace {

constexpr std::string_view kThresholdReached = "storyNotificationThresholdReached";
constexpr std::string_view kShowDelayed = "showDelayedInGameNotification";
constexpr std::string_view kCloseIfUnwelcome = "closeInGameNotificationIfUnwelcome";

const ValueMap& inGameNotifications() {
    return Parameters::get().getSection("inGameNotifications");
}

bool gameSceneRunning() {
    return GameScene::exists() && GameScene::get().isRunning();
}

}  // namespace

void InGameNotificationController::importParameters() {
    // The parameter is in minutes, while the cooldown test and the timer work in seconds: 10
    // minutes become 600.
    storyNotificationDelay =
        doubleForKey(NotificationController::getNewNotificationsParameters(), "inGameStoryNotificationDelayMinutes") *
        60;
}

ValueMap InGameNotificationController::getNotificationMap(std::string_view key) {
    return valueMapForKey(inGameNotifications(), key);
}

ValueVector InGameNotificationController::getNotificationVector(std::string_view key) {
    return valueVectorForKey(inGameNotifications(), key);
}

ValueMap InGameNotificationController::getNotificationMapAtIndex(std::string_view key, int index) {
    const ValueVector& list = valueVectorForKey(inGameNotifications(), key);
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. An
    // index outside the list, or a record that is not a map, gives an empty map.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[index].isMap()) return {};
    return list[index].asValueMap();
}

ValueMap InGameNotificationController::getNextMessage(const ValueMap& map, const char* indexKey,
                                                      std::string_view listKey) {
    const ValueVector& list = valueVectorForKey(map, listKey);
    // Leaves before the stored index is touched, so an empty list does not move the rotation and
    // no size of 0 is passed on.
    if (list.empty()) return {};
    const int index = orvautils::file::getAndIncrementUserDefaultIndex(indexKey, static_cast<int>(list.size()));
    const Value& record = list[static_cast<std::size_t>(index)];
    return record.isMap() ? record.asValueMap() : ValueMap{};
}

std::optional<NotificationMediaData> InGameNotificationController::getNotificationMediaData(TextingMessageType type) {
    switch (type) {
        case TextingMessageType::Photo:
            return NotificationMediaData{"chatExitNPCResponseImageIndex", "messagesImage",
                                         "notification_small_icon_image.webp"};
        case TextingMessageType::Audio:
            return NotificationMediaData{"chatExitNPCResponseAudioIndex", "messagesAudio",
                                         "notification_small_icon_audio.webp"};
        case TextingMessageType::Video:
            return NotificationMediaData{"chatExitNPCResponseVideoIndex", "messagesVideo",
                                         "notification_small_icon_video.webp"};
        case TextingMessageType::Text: break;
    }
    return std::nullopt;
}

bool InGameNotificationController::shouldVibrate(std::string_view trigger) {
    return boolForKey(valueMapForKey(Parameters::get().getSection("notifications"), "vibration"), trigger);
}

QELLayer* InGameNotificationController::getAvatarNode(const NPCProfile& npc, bool forNotification) {
    QELLayer* cell = QELLayer::create(forNotification ? "NPCNotificationAvatarCell.plist" : "NPCAvatarCell.plist");
    if (!cell) return nullptr;
    cell->setCascadeOpacityEnabled(true);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->acceptTouches = false;
    Node* root = cell->findNode("rootNode");
    if (!root) return cell;
    cell->setContentSize(root->getBoundingBox().size);
    cell->addChild(root);

    Node* placeholder = cell->findNode("placeholder");
    Sprite* avatar = AvatarCreator::getNPCAvatar(npc, "npc_profile_avatar_mask_default.webp", false);
    if (!placeholder || !avatar) return cell;
    const float width = avatar->getContentSize().width;
    // Fits the picture to the placeholder by width: 200 wide in a placeholder of 100 gives a scale
    // of 0.5. A width of 0 would divide by zero, so the scale is then left alone.
    if (width > 0) avatar->setScale(placeholder->getContentSize().width / width);
    avatar->setAnchorPoint({0.5F, 0.5F});
    avatar->setPosition({placeholder->getContentSize().width / 2, placeholder->getContentSize().height / 2});
    placeholder->addChild(avatar);
    return cell;
}

// The queue

bool InGameNotificationController::isInAllowedMenu(const InGameNotificationMenu& banner) const {
    if (!gameSceneRunning()) return false;
    if (!SessionState::get().welcomeBundleCollected) return false;
    if (!StoryReadingController::get().doDatingFeaturesAllowNotifications()) return false;
    if (!HudLayer::exists()) return false;
    // The object on top decides by its own flag. Only with nothing on top does the texting menu
    // count, and then the banner itself must be fit for a chapter.
    if (const QELLayer* top = HudLayer::get().getTopActiveObject()) return top->notificationBannersAllowed;
    return banner.canBeShownInChapter() && GameScene::get().isInTextingMenu();
}

bool InGameNotificationController::storyNotificationCooldownEnded() const {
    // The end is inclusive: with a last banner at 1000 and a delay of 600, 1599 is too early and
    // 1600 is enough. The last time starts at 0.
    return QRSTime::currentTimeServer() >= lastStoryNotificationTime + storyNotificationDelay;
}

bool InGameNotificationController::isTextingThresholdPassed() const {
    if (!GameScene::exists()) return false;
    // The threshold matters only inside a conversation, so any other screen passes. In the texting
    // menu a missing conversation state counts as not reached.
    if (!GameScene::get().isInTextingMenu()) return true;
    const ConversationState* state = ConversationController::get().getCurrentConversationState();
    return state && state->thresholdNotificationPosted;
}

void InGameNotificationController::show(InGameNotificationMenu& banner) {
    // Set before the HUD gets the banner, so that a layer event raised during that call finds it
    // active and does not offer another one.
    activeNotification = &banner;
    HudLayer::get().showNotification(&banner);
}

bool InGameNotificationController::showOrQueueNotification(InGameNotificationMenu* banner, bool fromQueue) {
    if (!banner) return false;
    // Subscribes before anything is shown, so that the banner's own exit is heard. A queued head
    // is still in the queue while it is offered, so it does not subscribe again.
    if (!activeNotification && pendingNotifications.empty()) {
        addObserver(kNotificationQELLayerOnEnter, &InGameNotificationController::onQELLayerEnter);
        addObserver(kNotificationQELLayerOnExit, &InGameNotificationController::onQELLayerExit);
    }
    const bool allowed = !activeNotification && isInAllowedMenu(*banner);

    if (!banner->isStoryNotification()) {
        if (allowed) {
            show(*banner);
            return fromQueue;
        }
    } else {
        // showDelayedNotification leaves its banner in the list during this call. Finding it there
        // lets it past the cooldown instead of being appended a second time.
        const bool delayed =
            std::ranges::any_of(delayedStoryNotifications, [banner](const auto& held) { return held.get() == banner; });
        if (!storyNotificationCooldownEnded() && !delayed) {
            delayedStoryNotifications.emplace_back(banner);
            // The banner now waits in the delayed list, so one that came from the queue may leave
            // it.
            return fromQueue;
        }
        if (allowed) {
            if (isTextingThresholdPassed()) {
                removeObserver(kThresholdReached);
                show(*banner);
                return fromQueue;
            }
            // Welcome here, but the conversation is short of its threshold: the banner goes on to
            // the queue below, or stays there, and the threshold event offers the queue's head
            // again.
            scheduleTextingThresholdCallback();
        }
    }
    if (!fromQueue) pendingNotifications.emplace_back(banner);
    return false;
}

void InGameNotificationController::scheduleTextingThresholdCallback() {
    // Removed first, because a waiting head can come here on many layer events and one
    // subscription is enough.
    removeObserver(kThresholdReached);
    addObserver(kThresholdReached, [this] { showQueuedOrAutoCloseActiveNotification(); });
}

void InGameNotificationController::showQueuedOrAutoCloseActiveNotification() {
    if (activeNotification) {
        // A change of screens is judged once it is over. Between one tab's exit and the next one's entry, within the
        // same tap, no screen is on top, and a banner that both welcome must not leave for that moment.
        if (isUnwelcome(*activeNotification)) {
            scheduleCallbackOnce(
                kCloseIfUnwelcome, [this] { closeActiveNotificationIfUnwelcome(); }, 0);
        }
        return;
    }
    if (pendingNotifications.empty()) return;
    // An own reference keeps the banner alive while the call may change the queue. For the same
    // reason the head is compared again before it is popped. A head that cannot be shown stays and
    // holds back those behind it.
    AutoManagedPtr<InGameNotificationMenu> head = pendingNotifications.front();
    if (showOrQueueNotification(head.get(), true) && !pendingNotifications.empty() &&
        pendingNotifications.front().get() == head.get()) {
        pendingNotifications.pop_front();
    }
}

bool InGameNotificationController::isUnwelcome(const InGameNotificationMenu& banner) const {
    if (!isInAllowedMenu(banner)) return true;
    // Tested apart from the menu's own flag, so the profile closes a banner even if it allows
    // banners in general.
    const QELLayer* top = HudLayer::exists() ? HudLayer::get().getTopActiveObject() : nullptr;
    return top && top->getType() == MenuType::PlayerProfileMenu;
}

void InGameNotificationController::closeActiveNotificationIfUnwelcome() {
    // Judged anew, since the banner may have gone or become welcome since the callback was
    // scheduled.
    if (activeNotification && isUnwelcome(*activeNotification)) activeNotification->exitMenu();
}

void InGameNotificationController::onQELLayerEnter(QELLayer* /*layer*/) {
    showQueuedOrAutoCloseActiveNotification();
}

void InGameNotificationController::onQELLayerExit(QELLayer* layer) {
    if (layer && layer == activeNotification) {
        activeNotification = nullptr;
        // Mirrors the condition under which showOrQueueNotification subscribes. Delayed banners do
        // not need these events, as their timer brings them back.
        if (pendingNotifications.empty()) {
            removeObserver(kNotificationQELLayerOnEnter);
            removeObserver(kNotificationQELLayerOnExit);
            removeObserver(kThresholdReached);
        }
    }
    showQueuedOrAutoCloseActiveNotification();
}

void InGameNotificationController::storyNotificationShown() {
    lastStoryNotificationTime = QRSTime::currentTimeServer();
    // Each story banner that is reported here starts the wait for one delayed banner, so a backlog
    // is let out one per delay.
    scheduleCallbackOnce(
        kShowDelayed, [this] { showDelayedNotification(); }, storyNotificationDelay);
}

void InGameNotificationController::showDelayedNotification() {
    if (delayedStoryNotifications.empty()) return;
    AutoManagedPtr<InGameNotificationMenu> head = delayedStoryNotifications.front();
    // Offered as a new banner, so if it cannot be shown now it moves to the pending queue. Either
    // way it leaves the delayed list below.
    showOrQueueNotification(head.get(), false);
    if (!delayedStoryNotifications.empty() && delayedStoryNotifications.front().get() == head.get()) {
        delayedStoryNotifications.pop_front();
    }
}

void InGameNotificationController::removeStoryNotificationForNPC(int npcId) {
    // Matches by NPC alone, whatever the kind of banner. One that is already on screen is not
    // touched.
    const auto ofNpc = [npcId](const auto& banner) { return banner->getNpcId() == npcId; };
    std::erase_if(pendingNotifications, ofNpc);
    std::erase_if(delayedStoryNotifications, ofNpc);
}

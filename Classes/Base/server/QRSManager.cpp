/*
 * Routes each request to the queue, the cache or straight to the socket, and owns the services
 * that the features talk through. Sending turns the arguments into a request record with
 * QRSDataManager and hands it to the connection manager, with QRSTypesHelper choosing the way.
 * Each service's static `get` leads back through the one QRSManager, so that manager must exist
 * before a feature asks for its service. stop and connectionStopped form a pair around a
 * background task.
 */
#include "Base/server/QRSManager.h"

#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSTime.h"
#include "Base/server/QRSTypesHelper.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "Base/server/requests/QRSGame.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/server/requests/QRSSession.h"
#include "Base/threads/BackgroundTaskController.h"
#include "ai_characters/relay/QRSAICharacters.h"
#include "custom_dates/control/QRSCustomDates.h"
#include "dating_experiences/control/QRSDatingExperiences.h"
#include "dating_show/QRSDatingShow.h"
#include "engagement/daily_tasks/QRSDailyTasks.h"
#include "matching/deck/QRSMatch.h"
#include "minigames/fan_gifts/QRSFanGifts.h"
#include "minigames/memory/QRSMemoryGame.h"
#include "npcs/requests/QRSRegularStory.h"
#include "platform/creator_codes/QRSCreatorCodes.h"
#include "platform/marketing/QRSMarketing.h"
#include "platform/social/QRSSocial.h"
#include "store/hub/QRSLumiqHub.h"

using namespace engine;

/// Those that listen to replies hear them in this order.
struct QRSManager::Services {
    // Members are constructed from top to bottom and destroyed in reverse, so moving a line
    // changes both orders as well.
    QRSAICharacters aiCharacters;
    QRSCustomDates customDates;
    QRSDatingExperiences datingExperiences;
    QRSDatingShow datingShow;
    QRSGame game;
    QRSMatch match;
    QRSMarketing marketing;
    QRSMemoryGame memoryGame;
    QRSPlayer player;
    QRSRegularStory regularStory;
    QRSSession session;
    QRSSocial social;
    QRSLumiqHub lumiqHub;
    QRSCreatorCodes creatorCodes;
    QRSFanGifts fanGifts;
    QRSDailyTasks dailyTasks;
};

namespace {

// `services_` holds nothing until all the services are constructed. None of their constructors may
// therefore call the `get` of another.
QRSManager::Services& services() {
    return QRSManager::get().getServices();
}

}  // namespace

// clang-format off
QRSAICharacters& QRSAICharacters::get() { return services().aiCharacters; }
// These stand here because `Services` is only declared in the header, and its members are known
// from the definition above.
QRSCustomDates& QRSCustomDates::get() { return services().customDates; }
QRSDatingExperiences& QRSDatingExperiences::get() { return services().datingExperiences; }
QRSDatingShow& QRSDatingShow::get() { return services().datingShow; }
QRSGame& QRSGame::get() { return services().game; }
QRSMatch& QRSMatch::get() { return services().match; }
QRSMarketing& QRSMarketing::get() { return services().marketing; }
QRSMemoryGame& QRSMemoryGame::get() { return services().memoryGame; }
QRSPlayer& QRSPlayer::get() { return services().player; }
QRSRegularStory& QRSRegularStory::get() { return services().regularStory; }
QRSSession& QRSSession::get() { return services().session; }
QRSSocial& QRSSocial::get() { return services().social; }
QRSLumiqHub& QRSLumiqHub::get() { return services().lumiqHub; }
QRSCreatorCodes& QRSCreatorCodes::get() { return services().creatorCodes; }
QRSFanGifts& QRSFanGifts::get() { return services().fanGifts; }
QRSDailyTasks& QRSDailyTasks::get() { return services().dailyTasks; }
// clang-format on

QRSManager::QRSManager() : services_(std::make_unique<Services>()) {
    // Made in the body, after the services, so that they exist when the connection manager
    // receives this object.
    connectionManager_ = std::make_unique<QRSConnectionManager>(*this);
}

// Both calls run while the members are still alive. Afterwards the services are destroyed first
// and the connection manager last, the reverse of their declaration.
QRSManager::~QRSManager() {
    QRSDataManager::forgetSession();
    QRSTime::reset();
}

void QRSManager::start() {
    connectionManager_->startConnection();
}

void QRSManager::stop() {
    // The task starts before the connection ends, so that the closing work is covered from its
    // beginning. The id is then also in place if connectionStopped is called before endConnection
    // returns.
    backgroundTaskId_ = BackgroundTaskController::get().startBackgroundTask();
    connectionManager_->endConnection();
}

void QRSManager::connectionStopped() {
    // A connection can also stop without a call to `stop`, and then there is no task to end.
    if (backgroundTaskId_ == kNoTask) return;
    // The id is cleared as it is taken, so a second call finds kNoTask and ends nothing twice.
    BackgroundTaskController::get().endBackgroundTask(std::exchange(backgroundTaskId_, kNoTask));
}

bool QRSManager::isConnected() const {
    // Relies on the order of the states in the enum: SessionInitialized and all that follow it
    // count as connected.
    return connectionManager_->getState() >= QRSConnectionState::SessionInitialized;
}

std::string QRSManager::sendRequest(RequestType type, ValueMap data, std::string_view requestId, double timestamp) {
    ValueMap request = QRSDataManager::createRequest(type, std::move(data), requestId, timestamp);
    const bool taken = QRSTypesHelper::isEvent(type) ? connectionManager_->queueQRSRequest(std::move(request))
                                                     : connectionManager_->sendQRSRequestWithCache(std::move(request));
    // Gives back the id that was passed in, not one that was generated. An empty result thus means
    // a refusal only if the caller gave an id.
    return taken ? std::string(requestId) : std::string();
}

std::string QRSManager::sendRequestWithoutDelay(RequestType type, ValueMap data, std::string_view requestId,
                                                double timestamp) {
    // The request has to be in the queue before the intervals are reset, so that the next tick
    // finds it there.
    std::string result = sendRequest(type, std::move(data), requestId, timestamp);
    sendRequestsWithoutDelay();
    return result;
}

void QRSManager::sendRequestsWithoutDelay() {
    // Sets the times of the last batch and the last repeat to 0, which makes both due at the next
    // tick. A batch still waits until the cache is empty and events may be sent, and it takes the
    // oldest events first.
    connectionManager_->getCacheManager().resetMessageIntervalChecks();
}

void QRSManager::sendRequestWithoutCacheOrQueue(RequestType type, ValueMap data, std::string_view requestId,
                                                double timestamp) {
    connectionManager_->sendQRSRequestWithoutCache(
        QRSDataManager::createRequest(type, std::move(data), requestId, timestamp));
}

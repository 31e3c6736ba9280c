/*
 * Takes a creator code from the shop to the server and works out how long an accepted one lasts. A
 * check goes out through QRSCreatorCodes; the reply comes back to creatorCodeChecked, which stores
 * an accepted code in MarketingState and then posts the result. The controller itself holds just
 * parameters: the time left is computed on demand from the stored activation time and
 * codeLifetime, so importParameters has to run before it is asked for.
 */
#include "platform/creator_codes/CreatorCodesController.h"

#include "Base/content/Parameters.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "platform/creator_codes/CreatorCodeData.h"
#include "platform/creator_codes/CreatorCodesInfoMenu.h"
#include "platform/creator_codes/CreatorCodesShopSection.h"
#include "platform/creator_codes/QRSCreatorCodes.h"
#include "platform/marketing/MarketingState.h"

using namespace engine;

const ValueMap& CreatorCodesController::getParameters() {
    return Parameters::get().getSection("creatorCodes");
}

void CreatorCodesController::importParameters() {
    enabled = boolForKey(getParameters(), "enabled");
    // The parameter is in days: 2 days give 172800 seconds.
    codeLifetime = static_cast<double>(intForKey(getParameters(), "codeDurationDays")) * kSecondsPerDay;
}

std::string CreatorCodesController::getSupportCreatorText() {
    return stringForKey(getParameters(), "supportCreatorText");
}

std::string CreatorCodesController::getInvalidCodeText() {
    return stringForKey(getParameters(), "invalidCodeText");
}

std::string CreatorCodesController::getCreatorThanksText() {
    return stringForKey(getParameters(), "creatorThanksText");
}

std::string CreatorCodesController::getCodeActiveText() {
    return stringForKey(getParameters(), "codeActiveText");
}

CreatorCodesShopSection* CreatorCodesController::createShopSection() {
    return CreatorCodesShopSection::create();
}

void CreatorCodesController::openInfoMenu() {
    HudLayer::get().showPopup(CreatorCodesInfoMenu::create(), Show::AtOnce, Duplicate::Allow);
}

void CreatorCodesController::checkCreatorCode(std::string_view code, std::string_view platform) {
    QRSCreatorCodes::get().checkCreatorCode(QRSTime::currentTimeServer(), code, platform);
}

void CreatorCodesController::creatorCodeChecked(const ValueMap& reply) {
    const double activation = doubleForKey(reply, "activationTimestamp");
    bool accepted = activation > 0;
    if (accepted) {
        // Stored before the notification goes out, since the shop section reads the active code
        // back on hearing it.
        MarketingState::get().setActiveCreatorCodeData(
            stringForKey(reply, "creatorCode"), stringForKey(reply, "creatorName"), stringForKey(reply, "creatorId"),
            stringForKey(reply, "creatorCodePlatform"), activation);
    }
    // The pointer is to a local variable, so observers may use it only during the call.
    postNotification(kNotificationCreatorCodeChecked, &accepted);
}

double CreatorCodesController::getSecondsUntilCreatorCodeExpires() const {
    const std::optional<CreatorCodeData>& active = MarketingState::get().activeCreatorCodeData;
    if (!active) return 0;
    // Goes below 0 once the code has run out: activated at 1000 with a lifetime of 86400, it gives
    // 0 at 87400 and -100 at 87500.
    return active->activationTimestamp + codeLifetime - QRSTime::currentTimeServer();
}

std::optional<CreatorCodeData> CreatorCodesController::getAndRefreshCreatorCodeData() {
    std::optional<CreatorCodeData>& active = MarketingState::get().activeCreatorCodeData;
    // Exactly 0 seconds left already counts as expired.
    if (active && getSecondsUntilCreatorCodeExpires() <= 0) active.reset();
    return active;
}

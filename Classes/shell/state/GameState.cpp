/*
 * Looks up the device's id when first asked for and keeps it, and finishes a load by cleaning up
 * if the app version has changed.
 */
#include "shell/state/GameState.h"

#include "Base/app/BaseApp.h"
#include "Base/util/FileHelpers.h"
#include "engine/render/TextureCache.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/bridge/OrvaIdentifierWrapper.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/SessionState.h"

using namespace engine;

const std::string& GameState::getUdid() {
    if (udid_.empty()) udid_ = OrvaIdentifierWrapper::uuidForDevice();
    return udid_;
}

void GameState::initWithDecoder(Decoder& decoder) {
    readFields(decoder);
    checkVersionUpdate(IosFunctions::getBundleVersion());
}

void GameState::checkVersionUpdate(std::string_view appVersion) {
    // SessionState::get() goes through the current GameState, so the version is compared only when
    // that is this object. exists() must be asked before get().
    const bool isCurrent = exists() && &get() == this;
    if (!isCurrent || SessionState::get().lastInstallVersion == appVersion) return;

    // Pictures in memory may come from the old version's files, so they are dropped and loaded
    // again when next needed.
    if (TextureCache::exists()) TextureCache::get().removeAllTextures();
    IosFunctions::setGdprConsentGiven();
    // A loading picture that the old version downloaded would hide the one that the new version ships.
    orvautils::file::remove(BaseApp::get().downloadsPath + "101_loading_image.webp");
    MarketingState::get().migrateAFSentIndex();
}

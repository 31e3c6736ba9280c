/*
 * Reports the start of a session and a few one-off steps to the game server, and uploads the UI
 * save. The plain events fill a ValueMap and pass it through send to QRSManager. The upload
 * compares hashes first, then packs the file through a temporary zip into base64, records hash and
 * time in the settings, and sends all three.
 */
#include "Base/server/requests/QRSSession.h"

#include "Base/app/BaseApp.h"
#include "Base/localization/LocalizationController.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/state/SaveGameController.h"

using namespace engine;
using namespace orvautils;

namespace {

void send(RequestType type, ValueMap data = {}) {
    QRSManager::get().sendRequest(type, std::move(data));
}

/// Empty when there is no such file.
std::string zipToBase64(const std::string& path, std::string_view entryName) {
    // The temporary name is fixed, so two of these must not run at the same time. The path is
    // joined without a separator, so tmpPath has to end in one.
    const std::string archive = BaseApp::get().tmpPath + "tempHistory";
    if (!file::createZipWithFile(path, entryName, archive)) return {};
    std::string text = encryption::base64EncodeFromFile(archive);
    // Comes after the encoding, which reads the archive from disk.
    IosFunctions::removeFileOrDirectory(archive);
    return text;
}

}  // namespace

// Combines what the caller measured with values read here, namely the language, build number,
// device model and window size. The localization must therefore be settled before the call.
void QRSSession::gameStarted(const GameStart& start) {
    const Size window = Director::get().getWinSize();
    ValueMap data{{"timestamp", start.timestamp},
                  {"osVersion", start.osVersion},
                  {"devicePushEnabled", start.devicePushEnabled},
                  {"bgMusicEnabled", start.bgMusicEnabled},
                  {"soundEffectsEnabled", start.soundEffectsEnabled},
                  {"profilesId", start.profilesId},
                  {"parametersId", start.parametersId},
                  {"downloadsId", start.downloadsId},
                  {"loadTime", start.loadTime},
                  {"category", start.category},
                  {"lastSessionExitTimestamp", start.lastSessionExitTimestamp},
                  {"language", LocalizationController::get().getAppliedLanguageCode()},
                  {"advertisingId", start.advertisingId},
                  {"buildNumber", IosFunctions::getBuildNumber()},
                  {"hardwareDeviceModel", IosFunctions::getHardwareDeviceModel()},
                  {"deviceHeight", window.height},
                  {"deviceWidth", window.width},
                  {"numberOfFilesDownloadedOnStart", start.numberOfFilesDownloadedOnStart}};
    // An unknown rate is left out instead of being sent as a number: the default -1 and 0 add no
    // key, while 58 is sent.
    if (start.averageFPS >= 1) data["averageFPS"] = start.averageFPS;
    send(RequestType::GameStarted, std::move(data));
}

void QRSSession::privacyPolicyAccepted() {
    send(RequestType::PrivacyPolicyAccepted);
}

void QRSSession::FTUEStarted(double timestamp) {
    send(RequestType::FtueStarted, {{"timestamp", timestamp}});
}

void QRSSession::welcomeBundleCollected() {
    send(RequestType::WelcomeBundleCollected, {{"timestamp", QRSTime::currentTimeServer()}});
}

void QRSSession::setAppRatingShouldBeShown(double timestamp, bool value) {
    send(RequestType::SetAppRatingShouldBeShown, {{"timestamp", timestamp}, {"value", value}});
}

void QRSSession::appRatingStateSet(double timestamp, int state) {
    send(RequestType::AppRatingStateSet, {{"timestamp", timestamp}, {"state", state}});
}

void QRSSession::sendUISaveGame() {
    const SaveGameController& saves = SaveGameController::get();
    const std::string savePath = saves.getUISaveGameFilePath();
    const std::string hash = encryption::md5OfFile(savePath);
    // An unchanged save ends here, before the costlier zipping and encoding.
    if (hash == saves.getUISaveGameHash()) return;

    std::string archive = zipToBase64(savePath, "gameUI.sav");
    // Leaving before the settings are written keeps the old hash, so a later call tries again.
    if (archive.empty()) return;

    // Read once, so that the stored timestamp and the one sent are identical.
    const double now = QRSTime::currentTimeServer();
    Settings::get().setString(kSettingsUISaveGameHash, hash);
    Settings::get().setDouble(kSettingsUISaveGameTimestamp, now);
    send(RequestType::UiSaveGame, {{"uiSavegameHash", hash}, {"uiTimestamp", now}, {"uiSaveGame", std::move(archive)}});
}

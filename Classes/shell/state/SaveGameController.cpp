#include "shell/state/SaveGameController.h"

#include <array>
#include <exception>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "Base/app/BaseApp.h"
#include "Base/saving/FieldList.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSNotifications.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "shell/app/GameApp.h"
#include "shell/loading/Loader.h"
#include "shell/loading/LoadingScene.h"
#include "shell/loading/ProfilesLoader.h"
#include "shell/state/GameState.h"
#include "shell/state/GameStateOwner.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "story/dating/StoryReadingController.h"
#include "texting/history/ChatMessages.h"

using namespace engine;

namespace {

constexpr const char* kUISaveFile = "gameUI.sav";
constexpr std::string_view kSaveTimer = "saveGame";
constexpr double kSaveInterval = 30;

/// A saved game that cannot be read is asked for again after 5 s, and then after twice as long as the time before, as
/// the connection waits before it tries again; at the third the player is told.
constexpr std::string_view kRetryTimer = "askAgainForSavedGame";
constexpr double kFirstRetryDelay = 5;
constexpr int kUnreadableSavesBeforeTelling = 3;

constexpr float kProgressDecoding = 40;
constexpr float kProgressHistoriesStored = 45;

/// Far beyond any real game; it keeps a few hostile bytes from filling the memory.
constexpr std::size_t kMaxSavedGameSize = 64 << 20;

/// The top object of a saved document, which holds the current `State` under its type name.
template <class State>
struct SaveRoot : Saved<> {
    std::string encodeType() const override { return "SaveGame"; }
    void listFields(FieldList& field) override { field(State::get().encodeType(), State::get()); }
};

using GameStateSerialization = SaveRoot<GameState>;
using UIGameStateSerialization = SaveRoot<UIGameState>;

/// Takes zlib or gzip. Empty unless the whole stream inflates.
std::string inflateSavedGame(std::string_view bytes) {
    constexpr int kDetectHeader = 32;
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.data()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK) return {};

    std::string text;
    std::array<char, 16 << 10> chunk;
    int status = Z_OK;
    while (status == Z_OK && text.size() < kMaxSavedGameSize) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? text : std::string();
}

/// What a save that reads, but holds a value of another kind where an object or a list belongs, is taken for.
enum class Misshapen { Unreadable, ReadWhatReads };

/// A document that is no object, or holds an object or a list of the wrong kind, would read as one that holds nothing
/// there: a whole game as a new player's, which would then be played and saved over the player's own.
bool loadSaveGame(Decoder& document, Serializable&& root, Misshapen misshapen) {
    if (document.isEmpty()) return false;
    document.expectObject();
    if (document.isTopDataNull() || (document.isMisshapen() && misshapen == Misshapen::Unreadable)) return false;
    try {
        root.initWithDecoder(document);
    } catch (const std::exception& error) {
        logWarning("A save does not decode: {}", error.what());
        return false;
    }
    return !document.isMisshapen() || misshapen == Misshapen::ReadWhatReads;
}

/// The decoder holds the file's text after what an interrupted write may have left before its first "{".
bool loadFile(const std::string& path, Decoder& document) {
    const std::string text = readFile(path).value_or("");
    const std::size_t start = text.find('{');
    if (start == std::string::npos) return false;
    document.loadFromString(std::string_view(text).substr(start));
    return true;
}

bool tryLoadFromFile(const char* fileName, Serializable&& root, Misshapen misshapen) {
    Decoder document;
    return loadFile(BaseApp::get().rootPath + fileName, document) && loadSaveGame(document, std::move(root), misshapen);
}

/// Reads into a state of its own, which nothing else sees.
struct DetachedUIGameStateRoot : Saved<> {
    void listFields(FieldList& field) override { field(state->encodeType(), *state); }
    AutoManagedPtr<UIGameState> state = makeManaged<UIGameState>();
};

bool uiSaveReadsWhole(const std::string& path) {
    Decoder document;
    return loadFile(path, document) && loadSaveGame(document, DetachedUIGameStateRoot(), Misshapen::Unreadable);
}

}  // namespace

std::string SaveGameController::encodeSavedGame() {
    Encoder encoder;
    encoder.encodeData(GameStateSerialization());
    return encoder.createString(false).value_or("");
}

SaveGameController::SaveGameController() : chatHistoryHashes_(getChatHistoryHashesDictionary()) {}

// Login

void SaveGameController::loadGameStarted() {
    ++login_;
    unscheduleCallback(kRetryTimer);
    chatHistoryLoaded = false;
    removeAllObservers();
    addObserver(kNotificationQRSSavedGameReceived, &SaveGameController::saveGameReceived);
}

void SaveGameController::saveGameReceived(std::string savedGame) {
    removeObserver(kNotificationQRSSavedGameReceived);
    if (savedGame.empty()) return;
    pendingSavedGame_ = std::move(savedGame);

    ProfilesLoader& profiles = ProfilesLoader::get();
    if (profiles.areProfilesLoaded()) return loadQRSSave();
    addObserver(kNotificationProfilesLoaded, &SaveGameController::loadQRSSave);
    if (!profiles.areProfilesReceived()) profiles.loadProfiles();
}

// The worker unpacks and parses, which is the slow part. The states and controllers are built on the main thread, since
// they register observers and timers, which it is running all the while.
void SaveGameController::loadQRSSave() {
    removeObserver(kNotificationProfilesLoaded);
    if (Director::get().isPaused()) return;

    LoadingScene::setProgress(kProgressDecoding);
    runOnThread(kLoadingWorker, [packed = std::exchange(pendingSavedGame_, {}), login = login_] {
        auto savedGame = std::make_shared<Decoder>();
        savedGame->loadFromString(inflateSavedGame(orvautils::encryption::base64Decode(packed)));
        continueLogin(login, [savedGame](SaveGameController& self) { self.load(*savedGame); });
    });
}

void SaveGameController::load(Decoder& savedGame) {
    if (!loadSavedGame(savedGame)) return savedGameUnreadable();
    unreadableSavedGames_ = 0;
    postNotification(kNotificationSaveGameLoaded);
}

// The server's copy stays as it was, since no game was played on it. It may be read by a later try, or once the server
// has mended it; until then the player waits on the loading scene.
void SaveGameController::savedGameUnreadable() {
    if (++unreadableSavedGames_ >= kUnreadableSavesBeforeTelling) return Loader::get().showSavedGameUnreadableAlert();
    const double delay = kFirstRetryDelay * (1 << (unreadableSavedGames_ - 1));
    scheduleCallbackOnce(
        kRetryTimer, [] { GameApp::get().reloadGame(); }, delay);
}

bool SaveGameController::loadSavedGame(Decoder& savedGame) {
    GameStateOwner& owner = GameStateOwner::get();
    owner.createGameStates();
    if (!loadSaveGame(savedGame, GameStateSerialization(), Misshapen::Unreadable)) {
        logWarning("The server's saved game cannot be read");
        owner.releaseGameStates();  // Half a game must be neither played nor saved.
        return false;
    }
    // Else a new player's game, which holds no session, would count her days from the start of time, and take her
    // for a player of the first version.
    SessionState::get().dateTheInstall();
    // Only now, because reading it consults the session state. One that is gone or does not read whole was replaced by
    // the server's copy at the login, where the server had one; otherwise what reads of it is better than nothing.
    if (!tryLoadFromFile(kUISaveFile, UIGameStateSerialization(), Misshapen::ReadWhatReads) &&
        isFile(BaseApp::get().rootPath + kUISaveFile)) {
        logWarning("The UI save cannot be read, and starts afresh");
    }
    return true;
}

bool SaveGameController::hasWholeUISave() const {
    return uiSaveReadsWhole(getUISaveGameFilePath());
}

// A copy that does not read would leave the phone with nothing, where its own may read.
void SaveGameController::loadUISaveGameForQRS(std::string_view archive) {
    if (archive.empty()) return;
    const BaseApp& app = BaseApp::get();
    const std::string archivePath = app.tmpPath + "tempUISave";
    const std::string serversCopy = app.tmpPath + kUISaveFile;
    orvautils::encryption::base64DecodeToFile(archive, archivePath);
    if (orvautils::file::extractFileFromZip(archivePath, kUISaveFile, app.tmpPath) && isFile(serversCopy)) {
        if (uiSaveReadsWhole(serversCopy) || !uiSaveReadsWhole(getUISaveGameFilePath())) {
            replaceFile(getUISaveGameFilePath(), readFile(serversCopy).value_or(""));
        } else {
            logWarning("The server's copy of the UI save cannot be read, and the device's own is kept");
        }
    }
    orvautils::file::remove(serversCopy);
    orvautils::file::remove(archivePath);
}

void SaveGameController::saveConversationHistoryFromQRS(ValueMap histories) {
    runOnThread(kLoadingWorker, [histories = std::move(histories), login = login_] {
        loadConversationHistoryFromQRS(histories, login);
    });
}

void SaveGameController::loadConversationHistoryFromQRS(const ValueMap& histories, int login) {
    if (!histories.empty()) ChatMessages::loadForQRS(histories);
    continueLogin(login, [](SaveGameController& self) {
        self.chatHistoryLoaded = true;
        LoadingScene::setProgress(kProgressHistoriesStored);
        postNotification(kChatHistoryLoaded);
    });
}

void SaveGameController::continueLogin(int login, std::function<void(SaveGameController&)> step) {
    runOnGLThread([login, step = std::move(step)] {
        if (exists() && get().login_ == login) step(get());
    });
}

// The UI save

bool SaveGameController::save() {
    if (GameState::exists()) StoryReadingController::get().refreshState();
    unscheduleSaving();
    return saveUI();
}

bool SaveGameController::saveUI() {
    if (!UIGameState::exists()) return false;

    Encoder encoder;
    encoder.encodeData(UIGameStateSerialization());
    const bool written = encoder.saveToFile(getUISaveGameFilePath(), false);
    if (GameScene::exists()) scheduleSaving();
    return written;
}

void SaveGameController::scheduleSaving() {
    scheduleCallbackOnce(
        kSaveTimer, [this] { save(); }, kSaveInterval);
}

void SaveGameController::unscheduleSaving() {
    unscheduleCallback(kSaveTimer);
}

std::string SaveGameController::getUISaveGameFilePath() const {
    return BaseApp::get().rootPath + kUISaveFile;
}

std::string SaveGameController::getUISaveGameHash() const {
    return Settings::get().getString(kSettingsUISaveGameHash);
}

double SaveGameController::getUISaveGameChangedTimestamp() const {
    return Settings::get().getDouble(kSettingsUISaveGameTimestamp);
}

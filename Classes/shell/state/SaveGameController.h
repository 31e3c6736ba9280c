#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/InGameTimeCallbackScheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"

class Decoder;

// Where the settings store keeps what was last sent of "gameUI.sav": its hash, and when it was sent in server seconds.
inline constexpr std::string_view kSettingsUISaveGameHash = "kUserDefaultUISaveGameHash";
inline constexpr std::string_view kSettingsUISaveGameTimestamp = "kUserDefaultUISaveGameTimestamp";

/// What the server needs to tell whether its copy of a chapter's chat history is current.
struct ChatHistoryHash {
    std::string hash;
    double timestamp = 0;
};

/// Moves the game between memory, the device and the server.
///
/// At login it turns the server's saved game into the current GameState, and has the chat histories stored. During play
/// it writes the UI state to "gameUI.sav"; the GameState itself is never written to the device.
class SaveGameController : public engine::Service<SaveGameController>,
                           public InGameTimeCallbackScheduler,
                           public ObserverEventHandler {
public:
    /// Posted once the saved game is the current GameState. One that cannot be read is asked for again, a few times
    /// and ever more slowly, and then the player is told.
    static constexpr std::string_view kNotificationSaveGameLoaded = "kNotificationSaveGameLoaded";
    static constexpr std::string_view kChatHistoryLoaded = "chatHistoryLoaded";

    /// The current GameState as JSON, in the form that the server sends once it is inflated.
    static std::string encodeSavedGame();
    /// Makes a saved game in that form the current GameState, and the device's "gameUI.sav" the current UIGameState.
    /// False, and there is no GameState, when the saved game cannot be read.
    static bool loadSavedGame(Decoder& savedGame);

    SaveGameController();

    // Login
    /// Waits for the saved game of a new login, and forgets the previous one.
    void loadGameStarted();
    void saveGameReceived(std::string savedGame);
    /// Replaces "gameUI.sav" with the server's copy, a zip archive in base64, unless only the device's own reads whole.
    void loadUISaveGameForQRS(std::string_view archive);
    /// True when "gameUI.sav" is there and reads whole. Otherwise a login asks for the server's copy.
    bool hasWholeUISave() const;
    void saveConversationHistoryFromQRS(engine::ValueMap histories);

    // The UI save
    /// Brings the open story up to date and writes the UI save. False when nothing was written.
    bool save();
    bool saveUI();
    /// Saves in 30 s, and from then on 30 s after every save, for as long as the game scene exists.
    void scheduleSaving();
    void unscheduleSaving();
    std::string getUISaveGameFilePath() const;
    /// The MD5 of the last UI save that was sent to the server, and when that was.
    std::string getUISaveGameHash() const;
    double getUISaveGameChangedTimestamp() const;

    // The hashes of the chat histories, for any thread. Only the two `save` operations write the file.
    void addChatHistoryHash(int npcId, int conversationId, const std::string& historyPath);
    void saveChatHistoryHash(int npcId, int chapterIndex, const std::string& historyPath);
    void saveChatHistoryHashesToFile();
    void removeChatHistoryHash(int npcId, int chapterIndex);
    void removeChatHistoryHashForStory(int npcId);
    /// Empty when the chapter has no history.
    ChatHistoryHash getChatHistoryHash(int npcId, int conversationId) const;
    /// The table as the file holds it: NPC id, then conversation id, then "hash" and "timestamp".
    engine::ValueMap getChatHistoryHashesDictionary() const;
    std::string getChatHistoryHashFilePath() const;

    /// This login's chat histories have been stored.
    bool chatHistoryLoaded = false;

private:
    void loadQRSSave();
    void load(Decoder& savedGame);
    void savedGameUnreadable();
    static void loadConversationHistoryFromQRS(const engine::ValueMap& histories, int login);
    /// How the worker reports back: runs `step` on the main thread, unless another login has begun by then.
    static void continueLogin(int login, std::function<void(SaveGameController&)> step);

    int login_ = 0;
    std::string pendingSavedGame_;
    /// Of the logins one after another, since the last that read.
    int unreadableSavedGames_ = 0;

    mutable std::mutex hashesMutex_;
    engine::ValueMap chatHistoryHashes_;
};

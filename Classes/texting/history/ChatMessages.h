#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Value.h"

class StoryInstructionProfile;

/// The chat histories: for each chapter of each story, the instructions whose bubbles the thread has shown.
///
/// A story's id is that of its NPC. A chapter is read from its file when it is first asked for; from then on the list
/// in memory is the truth, and holds the very profiles that the story ran, so a reaction chosen later is saved too.
class ChatMessages {
public:
    using Messages = std::vector<engine::AutoManagedPtr<StoryInstructionProfile>>;

    // Files
    static std::string getSavePath(int storyId, int chapterIndex);
    /// Empty when the file is missing or broken. Whatever in it is not an instruction is left out.
    static Messages load(const std::string& path);
    static bool save(const std::string& path, const Messages& messages);

    // The exchange with the game server, in which a file travels zipped and in base64
    /// Empty when the chapter has no file.
    static std::string pack(int storyId, int chapterIndex);
    /// Stores the chapter files that the server sent at login, and records their hashes. Runs on the loading worker.
    static void loadForQRS(const engine::ValueMap& histories);

    ChatMessages();
    ~ChatMessages();

    Messages& get(int storyId, int chapterIndex);
    /// Writes `messages`, or else the chapter's own list, and records the file's hash. An empty list is not written.
    void save(int storyId, int chapterIndex, const Messages* messages = nullptr);
    void clear(int storyId);
    void clear(int storyId, int chapterIndex);

    /// Hands the first chapters of a story to the NPC's counterpart, under that one's names. Returns those whose text
    /// changed, packed, by their conversation id.
    std::map<int, std::string> switchMessagesToNewNPC(int oldStoryId, int newStoryId, int chapterCount);

private:
    using Chapters = std::unordered_map<int, Messages>;

    std::unordered_map<int, Chapters> stories_;
};

/*
 * Keeps chat histories as one file per chapter, in one folder per story, under lists in memory
 * that get fills on first use. save writes a list and then records the file's hash with
 * SaveGameController, and clear drops list, file and hash together. For the server, pack zips a
 * file and encodes it, and loadForQRS does the reverse, both by way of a temporary archive.
 * switchMessagesToNewNPC uses all of this to move a story to another NPC and change the names in
 * its text.
 */
#include "texting/history/ChatMessages.h"

#include <charconv>
#include <optional>

#include "Base/app/BaseApp.h"
#include "Base/content/GameProfile.h"
#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"
#include "npcs/records/NPCProfile.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/state/SaveGameController.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"

using namespace engine;
namespace encryption = orvautils::encryption;
namespace file = orvautils::file;

namespace {

// Ends in a slash so that a file name can follow directly: story 12 and chapter 3 give
// chatMessagesPath and then "12/3.sav".
std::string folderOf(int storyId) {
    return BaseApp::get().chatMessagesPath + std::to_string(storyId) + "/";
}

std::string fileNameOf(int chapterIndex) {
    return std::to_string(chapterIndex) + ".sav";
}

/// The archive through which a chapter's file travels. It exists only for as long as this does.
struct TemporaryArchive {
    // Clears away what an interrupted run may have left. The path is already set here, since
    // members are initialised before the constructor's body runs.
    TemporaryArchive() { file::remove(path); }
    ~TemporaryArchive() { file::remove(path); }

    // The path is the same for every instance, so only one may be alive at a time: a second would
    // delete the first one's file.
    const std::string path = BaseApp::get().tmpPath + "tempHistory";
};

/// When this fails, the file that the chapter had is untouched.
bool unpack(std::string_view packed, int storyId, int chapterIndex) {
    const TemporaryArchive archive;
    const std::string path = ChatMessages::getSavePath(storyId, chapterIndex);
    IosFunctions::createRequiredDirectories(path);
    encryption::base64DecodeToFile(packed, archive.path);
    // The entry is looked up in the zip under the name that pack gives it, such as "3.sav".
    return file::extractFileFromZip(archive.path, fileNameOf(chapterIndex), folderOf(storyId)) && file::exists(path);
}

/// Returns how many of the chapters were stored.
int storeChapters(const NPCProfile& npc, const ValueMap& packedChapters) {
    int stored = 0;
    // The server keys chapters by conversation id, but files are named by position. With
    // conversations {501, 502}, the entry "502" becomes 1.sav. Entries whose id is not among the
    // NPC's conversations are never looked at.
    for (int index = 0; index < npc.getConversationsSize(); ++index) {
        const int conversationId = npc.conversations[index];
        const std::string& packed = stringReferenceForKey(packedChapters, std::to_string(conversationId));
        if (packed.empty()) continue;
        if (!unpack(packed, npc.profileId, index)) {
            logWarning("The server's chat history of conversation {} cannot be unpacked", conversationId);
            continue;
        }
        // The hash is taken only once the file is in place, so a chapter that failed to unpack
        // keeps the hash it had.
        SaveGameController::get().addChatHistoryHash(npc.profileId, conversationId,
                                                     ChatMessages::getSavePath(npc.profileId, index));
        ++stored;
    }
    return stored;
}

// Null when the key does not begin with a number, when the number does not fit an int, or when no
// NPC has that id.
const NPCProfile* findNPC(std::string_view storyKey) {
    int storyId = 0;
    const auto parsed = std::from_chars(storyKey.data(), storyKey.data() + storyKey.size(), storyId);
    return parsed.ec == std::errc() ? GameProfile::get().getNPCWithId(storyId) : nullptr;
}

/// Replaces the first full name, and the first short name outside it. True when there was either.
bool rename(std::string& text, const NPCProfile& from, const NPCProfile& to) {
    const auto replaceFirst = [](std::string& part, const std::string& oldName, const std::string& newName) {
        // An empty name would be found at position 0 and the new name inserted there, so it counts
        // as not found.
        const size_t at = oldName.empty() ? std::string::npos : part.find(oldName);
        if (at != std::string::npos) part.replace(at, oldName.size(), newName);
        return at != std::string::npos;
    };

    const size_t fullName = from.name.empty() ? std::string::npos : text.find(from.name);
    if (fullName == std::string::npos) return replaceFirst(text, from.shortName, to.shortName);

    // The text is split around the full name, so that a short name contained in it is not replaced
    // inside it. From "Anna Bell" and "Anna" to "Mia Stone" and "Mia", "Anna Bell here, call me
    // Anna" becomes "Mia Stone here, call me Mia".
    std::string before = text.substr(0, fullName);
    std::string after = text.substr(fullName + from.name.size());
    // The part after the full name is searched only when the part before it had no short name,
    // which keeps to one replacement.
    if (!replaceFirst(before, from.shortName, to.shortName)) replaceFirst(after, from.shortName, to.shortName);
    text = before + to.name + after;
    return true;
}

bool rename(const ChatMessages::Messages& messages, const NPCProfile& from, const NPCProfile& to) {
    bool changed = false;
    for (StoryInstructionProfile* message : messages) {
        auto* line = dynamic_cast<StoryInstructionProfileDialogueLineTexting*>(message);
        // rename has to run for each line. Testing `changed` first would skip the lines after the
        // first hit.
        if (line && rename(line->text, from, to)) changed = true;
    }
    return changed;
}

}  // namespace

std::string ChatMessages::getSavePath(int storyId, int chapterIndex) {
    return folderOf(storyId) + fileNameOf(chapterIndex);
}

ChatMessages::Messages ChatMessages::load(const std::string& path) {
    Messages messages;
    Decoder decoder;
    // A file that cannot be read leaves the list empty, which callers treat as a chapter without
    // history.
    if (decoder.loadFromFile(path) && !decoder.isEmpty()) decoder.decodeData(messages);
    return messages;
}

bool ChatMessages::save(const std::string& path, const Messages& messages) {
    Encoder encoder;
    encoder.encodeData(messages);
    return encoder.saveToFile(path, /*formatted=*/true);
}

std::string ChatMessages::pack(int storyId, int chapterIndex) {
    const TemporaryArchive archive;
    const std::string path = getSavePath(storyId, chapterIndex);
    // A failed zip gives the same empty result as a missing file.
    if (!file::exists(path) || !file::createZipWithFile(path, fileNameOf(chapterIndex), archive.path)) return {};
    // The string is complete before the archive's destructor deletes the file.
    return encryption::base64EncodeFromFile(archive.path);
}

// Writes files only and leaves the lists in memory alone, so a chapter shows what arrived only if
// it is first read afterwards.
void ChatMessages::loadForQRS(const ValueMap& histories) {
    int stored = 0;
    for (const auto& [storyKey, chapters] : histories) {
        if (const NPCProfile* npc = findNPC(storyKey))
            stored += storeChapters(*npc, valueMapForKey(histories, storyKey));
    }
    // The hashes of all stories are written in one go, and not at all when nothing was stored.
    if (stored > 0) SaveGameController::get().saveChatHistoryHashesToFile();
}

ChatMessages::ChatMessages() = default;
ChatMessages::~ChatMessages() = default;

ChatMessages::Messages& ChatMessages::get(int storyId, int chapterIndex) {
    // An absent chapter gets an empty list at once, and isNew says whether to fill it. A chapter
    // without a file therefore stays known as empty, and its file is not tried again on each call.
    // The reference returned holds until the chapter is cleared or replaced.
    const auto [chapter, isNew] = stories_[storyId].try_emplace(chapterIndex);
    if (isNew) chapter->second = load(getSavePath(storyId, chapterIndex));
    return chapter->second;
}

void ChatMessages::save(int storyId, int chapterIndex, const Messages* messages) {
    // The fallback may read the chapter from its file. A list that the caller passes is written
    // but does not replace the one in memory.
    if (!messages || messages->empty()) messages = &get(storyId, chapterIndex);
    if (messages->empty()) return;

    const std::string path = getSavePath(storyId, chapterIndex);
    IosFunctions::createRequiredDirectories(path);
    // A failed write records no hash, so the hash is never that of a file that was not written.
    if (save(path, *messages)) SaveGameController::get().saveChatHistoryHash(storyId, chapterIndex, path);
}

// The list, the files and the hashes go together: if the files stayed, get would read the old
// history back.
void ChatMessages::clear(int storyId) {
    stories_.erase(storyId);
    IosFunctions::removeAllFilesInDirectory(folderOf(storyId));
    SaveGameController::get().removeChatHistoryHashForStory(storyId);
}

void ChatMessages::clear(int storyId, int chapterIndex) {
    stories_[storyId].erase(chapterIndex);
    IosFunctions::removeFileOrDirectory(getSavePath(storyId, chapterIndex));
    SaveGameController::get().removeChatHistoryHash(storyId, chapterIndex);
}

std::map<int, std::string> ChatMessages::switchMessagesToNewNPC(int oldStoryId, int newStoryId, int chapterCount) {
    const NPCProfile* oldNPC = GameProfile::get().getNPCWithId(oldStoryId);
    const NPCProfile* newNPC = GameProfile::get().getNPCWithId(newStoryId);
    // Without both profiles there are no names to exchange, and the old history stays as it is.
    if (!oldNPC || !newNPC) return {};

    std::map<int, std::string> changedChapters;
    // Begins with the lists in memory. Each chapter below chapterCount that has a file is then
    // replaced by what the file holds, so names are changed in the loaded list and not in the one
    // that was in memory.
    Chapters chapters = stories_[oldStoryId];
    for (int index = 0; index < chapterCount; ++index) {
        Messages messages = load(getSavePath(oldStoryId, index));
        if (messages.empty()) continue;

        const bool changed = rename(messages, *oldNPC, *newNPC);
        // Has to come before pack, which reads the new story's file and not this list.
        save(newStoryId, index, &messages);
        chapters[index] = std::move(messages);

        std::string packed = changed ? pack(newStoryId, index) : "";
        // An unchanged chapter stops here and keeps the hash that save recorded.
        if (packed.empty()) continue;
        // The server expects a changed chapter without a hash.
        SaveGameController::get().removeChatHistoryHash(newStoryId, index);
        // A chapter beyond the new NPC's conversations is still moved, but has no conversation id
        // under which to return it.
        if (index < newNPC->getConversationsSize()) changedChapters[newNPC->conversations[index]] = std::move(packed);
    }
    stories_[newStoryId] = std::move(chapters);
    // Comes last, because the loop reads the old story's files. The two ids must differ, or this
    // would delete the history just moved.
    clear(oldStoryId);
    return changedChapters;
}

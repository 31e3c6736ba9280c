/*
 * Works out what the chat list shows for an NPC: a line of text and a number of messages. Messages
 * that arrive while the player is away are noted in the state as they come. When a new chapter is
 * waiting instead, its instructions are read ahead, without being played, up to the first thing
 * that is not the NPC's own message. getNewMessages chooses between these two sources and falls
 * back on the chapter's greeting when reading ahead finds no text.
 */
#include <algorithm>
#include <array>

#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterProfile.h"
#include "engine/core/PropertyList.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationProfile.h"
#include "story/dating/RegularDatingController.h"
#include "texting/history/TextingMessageType.h"

using namespace engine;

namespace {

// These count as messages but bring no text to the preview.
constexpr std::array kMediaInstructions{"show_short_audio", "show_media", "show_spine"};
/// What can stand between two messages without the player taking a turn.
constexpr std::array kSilentInstructions{"wwise_play_ambient_effect", "wwise_play_music_effect",
                                         "wwise_play_sound_effect",   "wwise_set_state",
                                         "wwise_set_switch",          "if",
                                         "show_typing_dots",          "set_typing_speed",
                                         "start_texting_menu",        "collect_aspiration"};

bool isOneOf(const auto& types, std::string_view type) {
    return std::ranges::find(types, type) != types.end();
}

std::string_view describeMedia(TextingMessageType type) {
    switch (type) {
        case TextingMessageType::Photo: return "Photo";
        case TextingMessageType::Audio: return "Audio";
        case TextingMessageType::Video: return "Video";
        default: return {};
    }
}

}  // namespace

void NPCState::onMissedMessage(std::string_view text) {
    noteMissedMessage(text, TextingMessageType::Text);
}

void NPCState::onMissedMessageMedia(TextingMessageType type) {
    noteMissedMessage(describeMedia(type), type);
}

void NPCState::noteMissedMessage(std::string_view text, TextingMessageType type) {
    lastMessage = text;
    // The count is raised for each message, but only the one that finds it at 0 is kept as the
    // first. After "a", "b" and "c" the count is 3, the first message is "a" and lastMessage is
    // "c".
    if (numberOfNextMessages++ > 0) return;
    firstMissedMessage = text;
    firstMissedMessageType = type;
}

ChatPreview NPCState::getNewMessages(bool forceNext) const {
    const bool chapterIsWaiting =
        isNPCOnline() && !ActiveConversationsState::get().getConversationState(conversationId_);
    // The noted messages are shown only if no look ahead is forced, no unstarted chapter is
    // waiting online, and the NPC is not a former match.
    if (!forceNext && !chapterIsWaiting && !ActiveNPCsState::get().wasNPCMatched(getNPCId())) {
        return {LocalizedText::createWithoutTranslating(lastMessage), numberOfNextMessages};
    }

    ChatPreview preview = getNextConversationMessages(/*firstOnly=*/forceNext);
    const ConversationProfile* chapter = getConversationProfile();
    // Reading ahead gives no text when the chapter opens with media alone or with the player's
    // turn. Only the text is replaced; the count stays.
    if (preview.text.text.empty() && chapter) preview.text = chapter->getGreetingsMessage();
    return preview;
}

// Suppose a chapter opens with typing dots, "Hi", a photo, "Look!" and then a line of the
// player's. The result is "Look!" with a count of 3, as each line replaces the text before it.
// With `firstOnly` it is "Hi" with a count of 0.
ChatPreview NPCState::getNextConversationMessages(bool firstOnly) const {
    ChatPreview preview;
    const int id = getConversationIdForIndex(conversationIndex_);
    // Without chapters the id is -1, and there is no instruction list to load.
    if (id < 1) return preview;

    const Value instructions = loadPropertyList("instructions" + std::to_string(id) + ".plist");
    for (const Value& element : instructions.asValueVector()) {
        const ValueMap& instruction = element.asValueMap();
        const std::string type = stringForKey(instruction, "type");
        // Conditions are passed over and not evaluated, so the lines that follow an "if" are
        // counted as they stand in the list.
        if (isOneOf(kSilentInstructions, type)) continue;

        if (type == "dialogue_line_texting" && intForKey(instruction, "character") != CharacterProfile::kPlayerId) {
            preview.text = LocalizedText::createWithoutTranslating(
                RegularDatingController::get().expandNotes(stringForKey(instruction, "text"), *this));
            if (firstOnly) return {preview.text, 0};
        } else if (!isOneOf(kMediaInstructions, type)) {
            // The player's own line ends up here too, as does an instruction of a type in neither
            // list.
            break;
        }
        ++preview.count;
    }
    return preview;
}

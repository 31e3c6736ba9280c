// A chapter's chat history: the file that the device keeps, or, where the input is a zip archive, the form in which it
// comes from the server at login.

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/Files.h"
#include "npcs/records/NPCProfile.h"
#include "story/conversation/ConversationProfile.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/GameContent.h"
#include "texting/history/ChatMessages.h"

namespace {

constexpr std::string_view kZipSignature = "PK\3\4";

class ChatHistoriesTarget : public FuzzTarget {
public:
    ChatHistoriesTarget() : npc_(GameContent::npcCalled("Sam")) {}

    bool run(std::string_view input) override {
        const std::string path = ChatMessages::getSavePath(npc_.profileId, 0);
        orvautils::file::remove(path);
        if (input.starts_with(kZipSignature)) {
            const engine::ValueMap chapters{
                {std::to_string(npc_.conversations.front()), orvautils::encryption::base64Encode(input)}};
            ChatMessages::loadForQRS({{std::to_string(npc_.profileId), chapters}});
        } else {
            engine::createDirectory(game_.app.chatMessagesPath + std::to_string(npc_.profileId));
            engine::replaceFile(path, input);
        }
        ChatMessages histories;
        const bool read = !histories.get(npc_.profileId, 0).empty();
        histories.save(npc_.profileId, 0);
        game_.frame();
        return read;
    }

    /// The first chapter of each story, as a thread that showed all of it would keep it, and packed for the server.
    std::vector<std::string> seeds() override {
        std::vector<std::string> histories;
        for (const int chapter : npc_.conversations) {
            const ConversationProfile* profile = GameProfile::get().getProfile(chapter, tables::kConversations);
            if (!profile) continue;
            ChatMessages kept;
            ChatMessages::Messages& messages = kept.get(npc_.profileId, 0);
            messages = profile->getInstructions();
            kept.save(npc_.profileId, 0);
            histories.push_back(engine::readFile(ChatMessages::getSavePath(npc_.profileId, 0)).value_or(""));
            histories.push_back(orvautils::encryption::base64Decode(ChatMessages::pack(npc_.profileId, 0)));
        }
        return histories;
    }

private:
    GameContent game_;
    const NPCProfile& npc_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("chat-histories", ChatHistoriesTarget);

// A chapter's file of story instructions, read as the story engine reads it, and kept as a chat history keeps what it
// showed.

#include <filesystem>
#include <set>

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "engine/core/Files.h"
#include "npcs/records/NPCProfile.h"
#include "story/conversation/ConversationProfile.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/GameContent.h"
#include "tests/support/Paths.h"
#include "texting/history/ChatMessages.h"

namespace {

class StoriesTarget : public FuzzTarget {
public:
    StoriesTarget()
        : chapter_(*GameProfile::get().getProfile(GameContent::npcCalled("Sam").conversations.front(),
                                                  tables::kConversations)) {}

    bool run(std::string_view input) override {
        engine::replaceFile(game_.data / ("instructions" + std::to_string(chapter_.profileId) + ".plist"), input);
        chapter_.clearInstructions();
        const ConversationProfile::Instructions& instructions = chapter_.getInstructions();
        std::set<int> downloads;
        chapter_.fillRequiredItems(downloads);
        ChatMessages::save(game_.data / "history.sav", instructions);
        game_.frame();
        return !instructions.empty();
    }

    /// Every story of the sample content.
    std::vector<std::string> seeds() override {
        std::vector<std::string> stories;
        for (const std::string& file : filesIn(buildPath("content/pack"))) {
            if (std::filesystem::path(file).filename().string().starts_with("instructions"))
                stories.push_back(engine::readFile(file).value_or(""));
        }
        return stories;
    }

private:
    GameContent game_;
    ConversationProfile& chapter_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("stories", StoriesTarget);

// A chapter's file of story instructions: read as the story engine reads it, and kept as a chat history keeps what it
// showed; or downloaded in place of Sam's first chapter, and played in the whole game.

#include <filesystem>
#include <set>

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/Files.h"
#include "npcs/records/NPCProfile.h"
#include "story/conversation/ConversationProfile.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/GameContent.h"
#include "tests/fuzz/WholeGame.h"
#include "tests/support/Paths.h"
#include "texting/history/ChatMessages.h"

namespace {

/// How long the player goes on tapping through the chapter.
constexpr double kPlayTime = 20;
constexpr double kTapInterval = 0.5;

/// Every story of the sample content.
std::vector<std::string> sampleStories() {
    std::vector<std::string> stories;
    for (const std::string& file : filesIn(buildPath("content/pack"))) {
        if (std::filesystem::path(file).filename().string().starts_with("instructions"))
            stories.push_back(engine::readFile(file).value_or(""));
    }
    return stories;
}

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

    std::vector<std::string> seeds() override { return sampleStories(); }

private:
    GameContent game_;
    ConversationProfile& chapter_;
};

/// Each input finds the player where the first did: matched with Sam, whose first chapter is still to read. The player
/// opens it, and taps where the replies and the bubbles are, and on any button that a broken chapter brings up.
class StoryPlayTarget : public FuzzTarget {
public:
    StoryPlayTarget() {
        game_.phone.launch(host::returningPlayer().matchedWith("Sam"));
        game_.player.untilGameStarts();
        chapter_ = GameContent::npcCalled("Sam").conversations.front();
        game_.player.quit();
        savedGame_ = game_.phone.server().savedGame();
    }

    bool run(std::string_view input) override {
        host::Phone& phone = game_.phone;
        if (phone.isRunning()) phone.terminate();
        phone.server().setSavedGame(savedGame_);
        const std::string app = phone.appFolder();
        orvautils::file::removeDirectory(app + "chatMessages");
        orvautils::file::remove(app + "gameUI.sav");
        engine::createDirectory(app + "profiles");
        engine::replaceFile(app + "profiles/instructions" + std::to_string(chapter_) + ".plist", input);

        phone.launch();
        try {
            game_.player.untilGameStarts();
            game_.player.tap("tab_2");
            game_.player.tap("Sam *");
            play();
        } catch (const host::DriverError&) {
            // A chapter may rightly leave nothing to tap.
        }
        return phone.isRunning();
    }

    std::vector<std::string> seeds() override { return sampleStories(); }

private:
    /// Taps what a chapter offers, and what a broken one brings up, and the middle of a staged scene to move it on. Of
    /// two replies, the player takes each in turn.
    void play() {
        for (int turn = 0; turn * kTapInterval < kPlayTime; ++turn) {
            const std::string reply = std::to_string(turn % 2);
            for (const std::string& button :
                 {"short_option_" + reply, "long_option_" + reply, "option_" + reply, std::string("confirm0"),
                  std::string("unlockButton"), std::string("OK")}) {
                if (game_.player.sees(button)) game_.player.tapOver(button);
            }
            game_.player.tapAt({0.5f, 0.5f});
            game_.player.wait(kTapInterval);
        }
    }

    WholeGame game_;
    int chapter_ = 0;
    std::string savedGame_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("stories", StoriesTarget);
LUMIQ_FUZZ_TARGET("story-play", StoryPlayTarget);

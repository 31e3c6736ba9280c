/*
 * Gives the chat tests their common steps: putting a chapter for Sam on the phone, opening and
 * leaving chats, and finding a saved history file. The chapter starts as JSON text, is parsed and
 * numbered, and lands as a property list in the app's folder, so it has to be written before the
 * game starts. The taps after that go through the chat list, which openChat brings up first.
 */
#include "tests/texting/ChatTest.h"

#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "texting/history/ChatMessages.h"

using namespace engine;

namespace {

// Strings and keys go out unescaped, and scalars other than strings become integers, so the value
// must hold no markup characters, fractions or booleans.
std::string toPropertyList(const Value& value) {
    std::string xml;
    if (value.isMap()) {
        for (const auto& [key, member] : value.asValueMap()) xml += "<key>" + key + "</key>" + toPropertyList(member);
        return "<dict>" + xml + "</dict>";
    }
    if (value.isVector()) {
        for (const Value& element : value.asValueVector()) xml += toPropertyList(element);
        return "<array>" + xml + "</array>";
    }
    return value.isString() ? "<string>" + value.asString() + "</string>"
                            : "<integer>" + value.asString() + "</integer>";
}

}  // namespace

NPCState& ChatTest::startChatWith(int npcId) {
    ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(npcId), QRSTime::currentTimeServer());
    return *NPCState::get(npcId);
}

SamplePlayer ChatTest::chattingWithSam() {
    return returningPlayer().matchedWith("Sam");
}

void ChatTest::letSamWrite(const std::string& instructions) {
    // A comma follows the instructions here, so they must not end in one: line() leaves a trailing
    // comma, playerLine() does not and therefore comes last.
    const std::string json = R"({"all": [{"type": "start_texting_menu"},)" + playerLine("Hey Sam") + "," +
                             instructions + R"(, {"type": "end_texting_menu"}]})";
    ValueVector steps = valueVectorForKey(orvautils::json::toValueMap(json).value(), "all");
    // Of four steps, the first gets id 1 and next 2, the third id 3 and next 4, and the last id 4
    // without a next, which ends the chain.
    for (int id = 1; Value & step : steps) {
        step.asValueMap()["id"] = id++;
        if (id <= std::ssize(steps)) step.asValueMap()["next"] = id;
    }
    // The path is taken relative to data.path(), with which the app folder must begin.
    data.write(phone.appFolder().substr(data.path().size()) + "profiles/instructions10011.plist",
               "<plist>" + toPropertyList(steps) + "</plist>");
}

std::string ChatTest::line(const std::string& text, const std::string& moreKeys) {
    return R"({"type": "dialogue_line_texting", "character": 1001, "text": ")" + text + '"' + moreKeys + "},";
}

std::string ChatTest::playerLine(const std::string& text) {
    return R"({"type": "dialogue_line_texting", "text": ")" + text + R"("})";
}

void ChatTest::openChatList() {
    if (!player.sees("ChatMenu")) player.tap("tab_2");
    player.until("ChatMenu");
    player.wait(0.5);
}

void ChatTest::openChat(std::string_view name) {
    openChatList();
    player.tap(name);
    player.until("TextingMenu");
}

void ChatTest::greetSam() {
    openChat();
    player.tap("Hey Sam");
}

void ChatTest::leaveChat() {
    player.tap("backButton");
    player.until("ChatMenu");
}

std::string ChatTest::historyOfSam(int chapterIndex) const {
    return ChatMessages::getSavePath(kSam, chapterIndex);
}

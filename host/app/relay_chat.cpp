// relay-chat: plays messages, one a line, to one of the stand-in relay's characters in one chat, through the relay's
// own protocol, and prints each message with the character's answer. For reading how its characters answer a chat
// that nobody wrote for them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "Base/util/Encryption.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/server/AIRelay.h"

namespace fs = std::filesystem;
using namespace engine;
using host::AIRelay;
using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;

namespace {

constexpr AIRelay::SocketId kSocket = 1;
constexpr const char* kUsername = "reader";

// What the command line sets. A message file of "-" stands for standard input, and the
// personalities' path is filled in before parsing, as the option's default.
struct Options {
    int characterId = 0;
    std::string messages;
    std::string personalities;
    unsigned seed = 0;
    bool readings = false;
};

// Wraps the data in the relay's envelope, with the message type as a number in the header; textsOf
// takes the same envelope apart.
ValueMap frame(InworldMessageType type, ValueMap data) {
    return {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}};
}

/// The character's texts in what the relay sent back, and its error where it refused the message.
std::vector<std::string> textsOf(const std::vector<AIRelay::Outgoing>& sent) {
    std::vector<std::string> texts;
    for (const AIRelay::Outgoing& outgoing : sent) {
        const auto type = InworldMessageType{intForKey(valueMapForKey(outgoing.frame, "header"), "messageType")};
        const ValueMap& data = valueMapForKey(outgoing.frame, "data");
        // Texts travel in Base64 in both directions, while an error's message is plain.
        if (type == InworldMessageType::Text) texts.push_back(base64Decode(stringForKey(data, "text")));
        if (type == InworldMessageType::Error) texts.push_back("(refused: " + stringForKey(data, "message") + ")");
    }
    return texts;
}

// Puts a reading on one line, leaving out the parts that are empty. A topic of "music" with the
// options "jazz" and "rock" adds: , topic music, or "jazz", or "rock".
std::string readingOf(const host::AIRelayCharacter::Reading& reading) {
    std::string text(nameOf(reading.kind));
    if (!reading.topic.empty()) text += ", topic " + reading.topic;
    if (!reading.about.empty()) text += ", about \"" + reading.about + "\"";
    for (const std::string& option : reading.options) text += ", or \"" + option + "\"";
    if (!reading.pick.empty()) text += ", picks \"" + reading.pick + "\"";
    if (reading.hers) text += ", hers";
    if (!reading.questionKind.empty()) text += ", asks of " + reading.questionKind;
    return text;
}

// Opens the session, then sends the messages one by one and prints what is due after each. At the
// end it lists the lines that came more than once, since a character that repeats itself shows
// there.
int chat(const Options& options) {
    const std::optional<std::string> personalities = readFile(options.personalities);
    if (!personalities) {
        std::cerr << "relay-chat: cannot read " << options.personalities << '\n';
        return EXIT_FAILURE;
    }
    std::ifstream file;
    if (options.messages != "-") {
        file.open(options.messages);
        if (!file) {
            std::cerr << "relay-chat: cannot read " << options.messages << '\n';
            return EXIT_FAILURE;
        }
    }
    // The file is only open when a path was given, so this falls back to standard input for "-".
    std::istream& in = file.is_open() ? file : std::cin;

    AIRelay relay(*personalities);
    relay.seed = options.seed;
    // The relay is told the time with each call and this counter is its only clock here, so a run
    // does not depend on how fast it goes.
    double now = 1;
    relay.receive(
        kSocket,
        frame(InworldMessageType::SessionInit, {{"username", kUsername}, {"characterId", options.characterId}}), now);
    // Whatever the relay has due on the opening of the session is dropped, or it would be printed
    // as part of the first answer.
    relay.takeDue(now);
    std::map<std::string, int> said;
    for (std::string message; std::getline(in, message);) {
        // Blank lines are skipped without moving the clock. A line that gets past this has at
        // least one character, which the call to back() below relies on.
        if (message.find_first_not_of(" \t\r") == std::string::npos) continue;
        // A file with Windows line ends leaves a carriage return that would otherwise be sent as
        // part of the message.
        if (message.back() == '\r') message.pop_back();
        ++now;
        relay.receive(kSocket, frame(InworldMessageType::Text, {{"playerMessage", base64Encode(message)}}), now);
        std::cout << "> " << message << '\n';
        // The last entry of the history is looked at right after the message has gone in, and
        // back() needs a history that is not empty.
        if (options.readings && !relay.history(kUsername, options.characterId).empty()) {
            std::cout << "  [" << readingOf(relay.history(kUsername, options.characterId).back().reading) << "]\n";
        }
        for (const std::string& text : textsOf(relay.takeDue(now))) {
            std::cout << "  " << text << '\n';
            // Counted by exact text, refusals included, so two answers that differ in one letter
            // are two lines.
            ++said[text];
        }
        std::cout << '\n';
    }
    int repeated = 0;
    for (const auto& [text, times] : said) {
        if (times < 2) continue;
        std::cout << "Said " << times << " times: " << text << '\n';
        ++repeated;
    }
    if (repeated == 0) std::cout << "No line came twice.\n";
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli(
        "Plays messages, one a line, to a character of the stand-in relay in one chat, and prints each with "
        "the character's answer.",
        "relay-chat");
    cli.add_option("character", options.characterId, "The character's id: 88001 Sam, 88002 Juno, 88003 Kai")
        ->required();
    cli.add_option("messages", options.messages, "The file of messages; - or none is standard input")->default_val("-");
    // Set before the option is declared and parsed, so that --personalities replaces it. The path
    // starts from the program's own folder, so the working directory does not matter.
    options.personalities =
        (fs::read_symlink("/proc/self/exe").parent_path() / "content/pack/aiRelayPersonalities.json").string();
    cli.add_option("--personalities", options.personalities, "The characters' lines (default: the built content's)");
    cli.add_option("--seed", options.seed, "Picks among the character's lines; another seed makes another chat");
    cli.add_flag("--readings", options.readings, "Also print what the character made of each message");
    // This macro returns from main by itself on a wrong option or on --help, so the chat only
    // starts with options that parsed.
    CLI11_PARSE(cli, argc, argv);
    return chat(options);
}

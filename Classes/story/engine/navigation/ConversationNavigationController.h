#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ConversationState;

inline constexpr std::string_view kNotificationConversationHistoryChanged = "conversationHistoryChanged";

/// Keeps snapshots of a conversation, so that a reader who skips can go back; and skips ahead.
class ConversationNavigationController {
public:
    /// Null: no reader of this game skips, so the game state holds none.
    static ConversationNavigationController* get();

    /// Posts "conversationHistoryChanged".
    void pushConversation(int conversationId, std::string instructionType);
    /// Restores the snapshot `count` places from the newest, and drops it and all after it.
    void popConversation(int conversationId, ConversationState& state, int count);
    void popConversation(int conversationId, ConversationState& state, std::string_view instructionType);
    /// The place of the newest snapshot of that type, where the newest of all is 1; -1 when there is none.
    int findConversationHistory(int conversationId, std::string_view instructionType) const;

    bool canBack() const;
    bool canBackToChoice() const;
    void back(std::optional<std::string> instructionType = std::nullopt);
    void backToChoice() { back("choice"); }
    void fastForwardToChoice();
    static void skipConversation();

    bool fastForwarding = false;

private:
    struct Snapshot {
        std::string state;
        std::string instructionType;
    };

    std::map<int, std::vector<Snapshot>> histories_;
};

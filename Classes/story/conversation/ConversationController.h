#pragma once

/// Starts, resumes and ends the conversation that is being read, whichever dating mode it belongs to.
class ConversationController {
public:
    static ConversationController& get();
};

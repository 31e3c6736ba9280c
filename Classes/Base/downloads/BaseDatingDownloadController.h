#pragma once

#include <set>

#include "Base/events/ObserverEventHandler.h"

/// Everything that the conversation needs is on the device.
inline constexpr std::string_view kNotificationStoryDownloadFinished = "storyLoadingMenuDownloadFinished";
inline constexpr std::string_view kNotificationStoryDownloadFailed = "storyLoadingMenuShowDismissedAlert";
/// Posted by a story loading menu when it closes.
inline constexpr std::string_view kNotificationStoryLoadingMenusClosed = "storyLoadingMenusClosed";

/// Downloads what a conversation needs while the story loading menu is shown: first its instructions, then the items
/// that they and the dating feature call for. Each dating feature has a subclass.
class BaseDatingDownloadController : public ObserverEventHandler {
public:
    /// Earlier conversations of a story are fetched before later ones.
    void startConversationDownloading(int conversationId, int conversationIndex);

protected:
    virtual void fillAllRequiredItemsForDate(std::set<int>& items) const = 0;
    /// Tells the loading menu the outcome.
    virtual void onDownloadFinished(bool success);

    int conversationId_ = 0;
    int conversationIndex_ = 0;

private:
    void download(std::set<int> items, void (BaseDatingDownloadController::*then)(bool success));
    void onInstructionsDownloadFinished(bool success);
    void onStoryLoadingExited();
};

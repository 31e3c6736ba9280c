#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"

class NPCProfile;
class NPCProfileMenuFull;
class NPCState;

// Each carries the NPC's id, an int.
inline constexpr std::string_view kNotificationJustMatchedNPCsUpdated = "justMatchedNPCsUpdated";
inline constexpr std::string_view kNotificationNPCUnmatched = "npcUnmatched";
/// Closes whatever shows the NPC whose profile is closing.
inline constexpr std::string_view kNotificationActiveNPCMenuClosing = "activeNPCMenuClosing";

/// The rules behind the chat list: the order of the chats, how long a new match waits, and unmatching.
class ChatController : public engine::Ref, public ThreadJobScheduler {
public:
    static ChatController& get();

    void onEnterForeground();

    /// Those who are online, then those with a chapter to come, the latest talked to first; then the finished.
    std::vector<engine::AutoManagedPtr<NPCState>> getSortedActivatedNpcStates() const;
    /// The matches whose next chapter is not due yet, each with the seconds until it is.
    std::vector<std::pair<double, NPCState*>> getActiveNPCsTimeUntilOnline() const;

    /// Puts the NPC in the just-matched row, where the match lapses unless the player starts the chat in time.
    void npcJustMatched(int npcId, double matchTime);
    /// Lets the oldest waiting match lapse if it is due, and sets the timer for the next.
    void scheduleJustMatchedNPCForRemoval();
    void unmatchNPC(int npcId, bool autoUnmatch);

    /// The NPC whose profile is on screen, or null.
    const NPCProfile* getCurrentNPCMenuProfile() const;
    /// Closes the profile on screen if it is that NPC's.
    void closeActiveNPCMenu(int npcId);

    /// The profile on screen, which sets and clears this itself.
    NPCProfileMenuFull* activeNPCMenu = nullptr;
};

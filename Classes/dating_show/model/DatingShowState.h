#pragma once

#include <map>
#include <set>

#include "Base/saving/Saved.h"
#include "dating_show/model/DatingShowStoryState.h"
#include "engine/core/AutoManagedPtr.h"

class DatingShowTask;

/// The player's progress in the dating shows, kept with the saved game by show id: each show's story, the looks bought
/// during shows, and the shows whose offer was bought (all their chapters are open).
class DatingShowState : public Saved<> {
public:
    static DatingShowState& get();

    /// Starts the show over with an empty story, replacing what it had.
    DatingShowStoryState& addDatingShowStoryState(int datingShowId);
    /// Null when the show was never entered.
    DatingShowStoryState* getDatingShowStoryState(int datingShowId);

    using Tasks = std::map<int, engine::AutoManagedPtr<DatingShowTask>>;
    /// Null when the show has none.
    Tasks* getAllDatingShowTasksForShow(int datingShowId);
    DatingShowTask* getDatingShowTaskWithIdForShow(int datingShowId, int taskId);
    /// A task filed already under its id stays, and the new one is dropped.
    void addDatingShowTask(int datingShowId, DatingShowTask* task);

    void listFields(FieldList& field) override;

    std::set<int> boughtItems;
    std::map<int, DatingShowStoryState> storyStates;
    std::map<int, Tasks> tasks;
    std::set<int> offerPurchaseEventIds;
};

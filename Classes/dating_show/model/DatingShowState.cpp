/*
 * Files stories and tasks by show id and finds them again, with null for an id that was not filed.
 * The lookups use find, so asking about a show does not create an entry for it.
 */
#include "dating_show/model/DatingShowState.h"

#include "Base/saving/FieldList.h"
#include "dating_show/tasks/DatingShowTask.h"

namespace {

const FactoryRegister<DatingShowState> registration("DatingShowState");

}  // namespace

DatingShowStoryState& DatingShowState::addDatingShowStoryState(int datingShowId) {
    // Assigns over an existing entry in place, so a pointer to the show's old story stays valid
    // but now sees the empty one.
    return storyStates.insert_or_assign(datingShowId, DatingShowStoryState(datingShowId)).first->second;
}

DatingShowStoryState* DatingShowState::getDatingShowStoryState(int datingShowId) {
    const auto found = storyStates.find(datingShowId);
    return found == storyStates.end() ? nullptr : &found->second;
}

DatingShowState::Tasks* DatingShowState::getAllDatingShowTasksForShow(int datingShowId) {
    const auto found = tasks.find(datingShowId);
    return found == tasks.end() ? nullptr : &found->second;
}

DatingShowTask* DatingShowState::getDatingShowTaskWithIdForShow(int datingShowId, int taskId) {
    Tasks* show = getAllDatingShowTasksForShow(datingShowId);
    if (!show) return nullptr;
    const auto found = show->find(taskId);
    return found == show->end() ? nullptr : found->second.get();
}

void DatingShowState::addDatingShowTask(int datingShowId, DatingShowTask* task) {
    // The null check comes first because indexing creates the show's task map, and the id is read
    // from the task itself.
    if (task) tasks[datingShowId].try_emplace(task->taskId, task);
}

void DatingShowState::listFields(FieldList& field) {
    field("boughtItems", boughtItems);
    field("storyStates", storyStates);
    field("tasks", tasks);
    field("offerPurchaseEventIds", offerPurchaseEventIds);
}

#pragma once

#include "Base/content/LocalizedProfile.h"

/// A goal that counts one kind of progress event. Achievements and tasks build on it.
class ObjectiveProfile : public LocalizedProfile {
public:
    explicit ObjectiveProfile(const engine::ValueMap& record) : LocalizedProfile(record) {}
};

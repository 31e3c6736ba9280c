#pragma once

#include "Base/scene/LevelItem.h"

class Model;

/// A spot of a story place where a character stands during a conversation.
class ConversationItem : public LevelItem {
public:
    /// The model standing here, or null.
    Model* getModel() const;
};

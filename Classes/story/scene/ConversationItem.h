#pragma once

#include "Base/scene/LevelItem.h"

class Model;

/// A spot of a story place where a character stands during a conversation. It takes no taps.
class ConversationItem : public LevelItem {
public:
    bool init(const engine::ValueMap& entry, GameLayer* layer) override;

    void addModel(Model& model);
    /// The model standing here, or null.
    Model* getModel() const { return model_; }

private:
    bool flipX_ = false;
    Model* model_ = nullptr;
};

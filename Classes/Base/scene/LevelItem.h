#pragma once

#include "Base/scene/LevelObject.h"
#include "engine/scene/MenuItem.h"

/// A spot in a place that can be activated. Its selector names the handler of the place that it calls.
class LevelItem : public engine::MenuItem, public LevelObject {
public:
    bool init(const engine::ValueMap& entry, GameLayer* layer) override;

    const std::string& getSelector() const { return selector_; }
    void setSelector(std::string selector) { selector_ = std::move(selector); }

private:
    std::string selector_;
};

/*
 * Sets up a spot from its saved entry and, if the entry has an object, creates a model and stands
 * it there.
 */
#include "story/scene/ConversationItem.h"

#include "Base/saving/OrvaObjectFactory.h"
#include "Base/values/ValueAccessors.h"
#include "shell/model/Model.h"

using namespace engine;

const FactoryRegister<ConversationItem> kConversationItemRegistration("ConversationItem");

bool ConversationItem::init(const ValueMap& entry, GameLayer* layer) {
    if (!LevelItem::init(entry, layer)) return false;
    flipX_ = boolForKey(entry, "flipX");
    // With an objectId of 0 the spot stays empty and getModel returns null until addModel is
    // called.
    if (Model* model = objectId != 0 ? createObjectFunction<Model>(entry, layer) : nullptr) addModel(*model);
    setEnabled(false);
    return true;
}

void ConversationItem::addModel(Model& model) {
    model_ = &model;
    setContentSize(model.getBoundingBox().size);
    // Anchored at the bottom centre, a model 200 wide stands at x 100, on the item's lower edge.
    model.setAnchorPoint(anchor::kBottom);
    model.setPosition(getContentSize().width / 2, 0);
    if (flipX_) model.setFlippedX(true);
    addChild(&model);
}

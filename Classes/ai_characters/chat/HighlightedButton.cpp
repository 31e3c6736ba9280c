/*
 * Keeps a lifted button over its spot in the chat. The parent and position noted before the lift
 * are converted to the overlay's space on each follow, so the button moves with its old parent.
 */
#include "ai_characters/chat/HighlightedButton.h"

#include "engine/scene/Node.h"

using namespace engine;

HighlightedButton::HighlightedButton(Node& button)
    : highlight_(button), home_(button.getParent()), homePosition_(button.getPosition()) {}

void HighlightedButton::lift(Node& overlay, Node& ring) {
    highlight_.lift(overlay, &ring);
}

void HighlightedButton::follow(Node& ring) {
    if (!highlight_.isLifted()) return;
    Node& button = highlight_.getNode();
    const Vec2 place = home_->convertToWorldSpace(homePosition_);
    button.setPosition(button.getParent()->convertToNodeSpace(place));
    NodeHighlight::centreOn(ring, button);
}

// Who stands where, and how the camera follows the speaker.

#include <algorithm>
#include <utility>

#include "Base/content/GameProfile.h"
#include "Base/downloads/Downloader.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "shell/model/Model.h"
#include "story/conversation/ConversationController.h"
#include "story/engine/profiles/InstructionProfiles.h"
#include "story/scene/ConversationItem.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

namespace {

constexpr float kPanDuration = 0.7f;
// Also holds back the next speaker's entrance while the previous one leaves, and times the pan
// back in dismissSpeaker.
constexpr float kExitDuration = 0.3f;
constexpr float kMaleScale = 1.1f;
// The y of an actor's bottom edge in the place's own coordinates. Being negative, it puts the feet
// below the place's origin.
constexpr float kMaleFeet = -115;
constexpr float kFemaleFeet = -90;

// Looked up on each call rather than kept, because changeScene loads another place and everything
// after that must work on the new one. It can be null, so a caller that may run without a place
// has to test it first.
GameLayer* place() {
    return GameScene::get().getGameLayer();
}

// Instructions give zero or less when they have no duration of their own: an enterDuration of 0
// becomes 0.22 in swapCharacters, while 1.2 stays 1.2.
float positiveOr(float value, float fallback) {
    return value > 0 ? value : fallback;
}

bool isMale(const Model& actor) {
    return actor.getGender() == CharacterGender::Male;
}

}  // namespace

// A baseScale of 0 means none has been recorded yet and counts as not zoomed, so code that divides
// by baseScale after this returns true never divides by zero. The exact comparison of scales works
// because changeScene copies baseScale straight from getScale.
bool ConversationMenu::isZoomed() {
    const GameLayer* layer = place();
    return layer && layer->baseScale != 0 && (layer->getScale() != layer->baseScale || layer->zoomed);
}

// Actors

Model* ConversationMenu::getActor(int characterId) {
    // A mere lookup can add a hidden actor to the place. A failed creation is not remembered, so
    // the next call tries again.
    const auto found = actors_.find(characterId);
    return found != actors_.end() ? found->second.get() : createActor(characterId);
}

// The player needs no profile to be created, whereas another id without one gives null. The actor
// joins the place before its defaults are applied, and the map entry for the id is overwritten
// without taking an older actor off its parent, so callers empty the map first or come here only
// when the id is absent.
Model* ConversationMenu::createActor(int characterId) {
    const CharacterProfile* character = GameProfile::get().getNPCOrCharacterWithId(characterId);
    const bool isPlayer = characterId == CharacterProfile::kPlayerId;
    if (!place() || (!isPlayer && !character)) return nullptr;
    Model* actor = isPlayer ? Model::createPlayer() : Model::create(character);
    if (!actor) return nullptr;
    place()->addChild(actor);
    applyDefaultSettingsToActor(*actor, characterId);
    return actors_[characterId] = actor;
}

void ConversationMenu::applyDefaultSettingsToActor(Model& actor, int characterId) {
    // One item that is not on the device is enough to replace the whole look, so an actor never
    // appears half dressed.
    if (!Downloader::get().areItemsDownloaded(actor.getLook()->getAllItems())) {
        const CharacterProfile* character = GameProfile::get().getNPCOrCharacterWithId(characterId);
        actor.setLook(*PlayerLook::getDefaultLook(character ? character->getSkeleton() : ""));
    }
    actor.setAnchorPoint(anchor::kBottom);
    actor.setVisible(false);
    // Actors are sized after the place's own player model: if that stands at 0.5, a male actor
    // gets 0.55 and others 0.5. Without such a model the actor keeps its scale.
    if (const Model* player = place()->getPlayerModel())
        actor.setScale(player->getScale() * (isMale(actor) ? kMaleScale : 1));
}

void ConversationMenu::removeAllActors() {
    // The map is emptied before the first removal, so nothing called meanwhile can find an actor
    // that is being taken down.
    for (const auto& [id, actor] : std::exchange(actors_, {})) actor->removeFromParent();
}

// The place can hold its own model of a character who also acts on the stage, and both would be
// seen at once. Only ids in actors_ are considered, and the staged actor itself is skipped, so
// other models of the place stay as they are.
void ConversationMenu::setVisibilityOfAllModelsOnActiveLayer(bool visible) const {
    if (!place()) return;
    for (const auto& [id, actor] : actors_) {
        Model* own = place()->getConversationModelById(id);
        if (own && own != actor) own->setVisible(visible);
    }
}

void ConversationMenu::setPlayerVisible(bool visible) {
    if (Model* player = getActor(CharacterProfile::kPlayerId)) player->setVisible(visible);
}

bool ConversationMenu::isPlayerVisible() const {
    // Searches the map instead of calling getActor, so that asking does not create the player.
    const auto player = actors_.find(CharacterProfile::kPlayerId);
    return player != actors_.end() && player->second->isVisible();
}

void ConversationMenu::animateCharacter(int characterId, std::string_view animation, Callback next) {
    if (Model* actor = getActor(characterId)) actor->runAnimation(animation);
    // The wait is fixed and does not follow the length of the animation. It also applies when
    // there is no actor, and next may be empty here.
    if (next) runAction(sequence(delay(0.3f), call(std::move(next))));
}

void ConversationMenu::spawnCharacter(int characterId, int itemId, Vec2 offset, bool flipX, Callback next) {
    // Without a place or the item, no actor is made and next still runs at once. The spawned
    // character does not become the current speaker, so hideCharacter and exitCharacter leave it
    // standing.
    const ConversationItem* item = place() ? place()->getConversationItemById(itemId) : nullptr;
    if (Model* actor = item ? getActor(characterId) : nullptr) {
        // The offset counts from the right half of the item's model: a width of 80 and an offset
        // of 10 put the actor 50 to the right of the item's position.
        if (item->getModel()) offset.x += item->getModel()->getContentSize().width / 2;
        actor->setPosition(item->getPosition() + offset);
        actor->setFlippedX(flipX);
        actor->setVisible(true);
    }
    next();
}

void ConversationMenu::hideCharacter() {
    // The speaker is forgotten before leaving, so a second call does nothing and the next line
    // makes a full entrance. Unlike exitCharacter, there is no wait, and unlike dismissSpeaker,
    // the camera stays.
    const int speaker = std::exchange(saved_.currentCharacterId, SavedScene::kNobody);
    if (Model* actor = speaker >= 0 ? getActor(speaker) : nullptr) actor->exit();
}

void ConversationMenu::exitCharacter(Callback next) {
    const int speaker = std::exchange(saved_.currentCharacterId, SavedScene::kNobody);
    Model* actor = speaker >= 0 ? getActor(speaker) : nullptr;
    if (actor) actor->animateExit();
    runAction(sequence(delay(actor ? kExitDuration : 0), call(std::move(next))));
}

// Only the camera moves here. The actor is returned so that the caller can decide how it leaves
// the stage.
Model* ConversationMenu::dismissSpeaker() {
    const int speaker = std::exchange(saved_.currentCharacterId, SavedScene::kNobody);
    Model* actor = speaker >= 0 ? getActor(speaker) : nullptr;
    if (actor) moveGameLayerXPosition(kExitDuration, *actor, /*reverse=*/true);
    return actor;
}

// Places on the stage

Vec2 ConversationMenu::getActorPosition(const Model& actor, float offset) const {
    // While zoomed the actor keeps its x, since the camera goes to the actor instead of the actor
    // going to an edge.
    const float x = isZoomed() ? actor.getPositionX()
                               : getActorPositionX(actor.screenPosition, actor.getBoundingBox().size, offset);
    return {x, isMale(actor) ? kMaleFeet : kFemaleFeet};
}

// Needs a place. Size is in the place's units and offset in the window's. At scale 0.5 an actor
// 200 wide has its centre 50 from the edge: at 50 on the left, or at 350 on a stage 400 wide. A
// coming lean of 30 is passed as offset, giving 20 or 380, so that the pan carries the actor to
// exactly 50 or 350.
float ConversationMenu::getActorPositionX(int screenLocation, Size size, float offset) const {
    const GameLayer& layer = *place();
    const float scale = layer.getScale();
    const float fromEdge = size.width * scale / 2 - offset;
    const float stageWidth = getContentSize().width * (isZoomed() ? scale / layer.baseScale : 1);
    const float x = layer.convertToNodeSpace({screenLocation == kLeft ? fromEdge : stageWidth - fromEdge, 0}).x;
    return isZoomed() ? x + layer.getPositionX() / scale - layer.preZoomPosition.x / layer.baseScale : x;
}

void ConversationMenu::setModelPosition(Model& actor, int screenLocation) {
    // Must be stored first, because getActorPosition reads the side from the actor. Any value but
    // kLeft counts as right, where the model is mirrored.
    actor.screenPosition = screenLocation;
    actor.setPosition(getActorPosition(actor, 0));
    actor.setFlippedX(screenLocation != kLeft);
}

void ConversationMenu::setModelPosition(const StoryInstructionProfileDialogueLine& line) {
    if (Model* actor = getActor(line.character)) setModelPosition(*actor, line.position);
}

void ConversationMenu::setModelEnter(const StoryInstructionProfileEnter& enter, Callback next) {
    // Keeps the menu alive through the removal, the saving and whatever next does.
    const AutoManagedPtr<ConversationMenu> kept = this;
    removeEverything(/*keepBubble=*/false);
    if (Model* actor = getActor(enter.character)) {
        if (Model* own = place()->getConversationModelById(enter.character)) own->setVisible(false);
        // Entering only prepares the character at its side. The entrance itself is played by
        // swapCharacters when the character first speaks.
        actor->setVisible(false);
        setModelPosition(*actor, enter.to);
    }
    saveMenu();
    next();
}

void ConversationMenu::setModelExit(const StoryInstructionProfileExit&, Callback next) {
    removeEverything(/*keepBubble=*/false);
    setVisibilityOfAllModelsOnActiveLayer(false);
    next();
}

// The speaker

float ConversationMenu::moveGameLayerXPosition(float duration, const Model& actor, bool reverse) {
    // Holds the menu by an owning pointer, since the callback that turns touches back on runs when
    // the pan ends, possibly after the menu has left the scene.
    const auto allowTouches = [stage = AutoManagedPtr<ConversationMenu>(this)](bool allowed) {
        stage->setTouchEnabled(allowed);
        HudHeader::get().setTouchEnabled(allowed);
    };
    allowTouches(false);

    GameLayer& layer = *place();
    constexpr float kLean = GameLayer::kCameraLean;
    // When zoomed, the camera centres on the actor and there is no lean. Otherwise the place moves
    // right for a speaker on the left and left for one on the right, and reverse undoes that: with
    // a lean of 40, an x of -300 becomes -260 for the left speaker and returns to -300 on
    // dismissal.
    Vec2 target = isZoomed() ? layer.getZoomInPositionOnModel(actor, layer.getScale()) : layer.getPosition();
    float shift = isZoomed() ? 0 : kLean;
    const float leaned = target.x + ((actor.screenPosition == kLeft) != reverse ? shift : -shift);
    // Leans add up from speaker to speaker, and a place that is barely wider than the window would slide its right
    // end onto the screen: a lean stops where that end meets the window's edge.
    const float base = layer.baseScale > 0 ? layer.baseScale : layer.getScale();
    // The content width is counted at the base scale: 1200 at base 0.5 covers 1200 of the window
    // at scale 0.5 and 1800 at 0.75. In a window 1000 wide, the first case allows an x no lower
    // than -200.
    const float placeWidth = layer.getContentSize().width / base * layer.getScale();
    const float rightmost = Director::get().getWinSize().width - placeWidth;
    // A lean that would pass a limit is dropped whole, not shortened, and the 0 returned tells the
    // caller to place the actor without an offset.
    if (leaned > -kLean || leaned < kLean - layer.getContentSize().width / layer.getScale() || leaned < rightmost) {
        shift = 0;
    } else {
        target.x = leaned;
    }
    // Runs even when nothing shifts, because its callback is what allows touches again.
    layer.runMoveXActions(
        target, duration, [allowTouches] { allowTouches(true); }, 0, /*ease=*/true);
    return shift;
}

void ConversationMenu::swapCharacters(int characterId, float enterDuration, Callback next) {
    const auto arrived = [this, characterId, next = std::move(next)] {
        // Recorded only on arrival, so until the wait is over the previous speaker is still the
        // current one.
        saved_.currentCharacterId = characterId;
        if (saved_.zoomedInCharacterId >= 0) saved_.zoomedInCharacterId = characterId;
        next();
    };
    const bool sameSpeaker = characterId == saved_.currentCharacterId;
    // A speaker already on stage goes on at once: next runs inside this call, without camera or
    // delay.
    if (sameSpeaker && !forceSpeakerEnter) return arrived();
    forceSpeakerEnter = false;

    Model* previous = saved_.currentCharacterId >= 0 ? getActor(saved_.currentCharacterId) : nullptr;
    const bool previousLeaves = previous && !sameSpeaker;
    if (previousLeaves) previous->animateExit();
    const float duration = positiveOr(enterDuration, 0.22f);

    if (Model* actor = getActor(characterId)) {
        HudHeader::get().setTouchEnabled(false);
        // The camera pans only if nobody was on stage or the side changes; otherwise it already
        // leans the right way. A forced entrance of the same speaker keeps its position.
        if (!previous || previous->screenPosition != actor->screenPosition) {
            actor->setPosition(
                getActorPosition(*actor, moveGameLayerXPosition(kPanDuration, *actor, /*reverse=*/false)));
        } else if (!sameSpeaker) {
            actor->setPosition(getActorPosition(*actor, 0));
        }
        actor->animateEnter([] { HudHeader::get().setTouchEnabled(true); }, duration,
                            previousLeaves ? kExitDuration : 0);
    }
    // With the defaults a new speaker starts after 0.3 seconds and is in by 0.52, yet the line
    // waits the full 0.7 for the pan. Without an actor the wait is the same.
    runAction(sequence(delay(std::max(duration, kPanDuration)), call(arrived)));
}

void ConversationMenu::swapCharactersToPlayer(Callback next, float enterDuration) {
    swapCharacters(CharacterProfile::kPlayerId, enterDuration, std::move(next));
}

// The camera

void ConversationMenu::changeScene(const StoryInstructionProfileScene& scene, Callback next) {
    saved_.currentCharacterId = SavedScene::kNobody;
    removeEverything(/*keepBubble=*/false);
    GameScene::get().loadPlace(scene.location, /*animated=*/true, &scene);
    if (!place()) return next();
    // Recorded right after loading, before any zoom, as isZoomed measures against it.
    place()->baseScale = place()->getScale();

    // The old actors were children of the previous place, so each id gets a new, hidden actor in
    // this one.
    for (const auto& [id, actor] : std::exchange(actors_, {})) createActor(id);
    setVisibilityOfAllModelsOnActiveLayer(false);
    ConversationController::get().sceneChanged();
    // Comes after the hiding above, which would otherwise cover the player's own model again. With
    // option 0 the pan places the player instead.
    if (Model* player = scene.option != 0 ? place()->getConversationModelById(GameLayer::kPlayerId) : nullptr)
        player->setVisible(true);
    animateSceneTransition(scene, std::move(next));
}

void ConversationMenu::animateSceneTransition(const StoryInstructionProfileScene& scene, Callback next) {
    // Copies the fields it needs, as it runs a quarter of a second later, when the instruction may
    // be gone. Option 0 jumps to the item at once; other values travel there.
    const auto pan = [side = scene.option, item = scene.convId, wait = scene.nextInstructionDelay, next] {
        place()->moveToConversationItem(side, item, /*placePlayer=*/side == 0, next, /*immediate=*/side == 0, wait);
    };
    runAction(sequence(delay(0.25f), call(pan)));
}

void ConversationMenu::animateZoomIn(int characterId, float duration, float scale, Vec2 point, Callback next) {
    removeEverything(/*keepBubble=*/false);
    if (!getActor(characterId)) return next();
    setVisibilityOfAllModelsOnActiveLayer(false);
    // Saved before the speaker changes. A missing actor has already returned above, leaving the
    // saved zoom untouched.
    saved_.zoomedInCharacterId = characterId;
    saved_.zoomedInScale = scale == 0 ? 1.5f : scale;
    saved_.zoomedInPosition = point;
    // The zoom starts only once the character has arrived, since it aims at the actor's final
    // position. For the current speaker that is immediately.
    swapCharacters(characterId, 0, [=, this] {
        setTouchEnabled(false);
        place()->zoomIn(saved_.zoomedInScale, positiveOr(duration, 0.8f), getActor(characterId), point,
                        [stage = AutoManagedPtr<ConversationMenu>(this), next] {
                            stage->setTouchEnabled(true);
                            next();
                        });
    });
}

void ConversationMenu::animateZoomOut(int characterId, float duration, Callback next) {
    saved_.zoomedInCharacterId = SavedScene::kNobody;
    removeEverything(/*keepBubble=*/false);
    if (!place()) return next();
    setVisibilityOfAllModelsOnActiveLayer(false);
    // Gives the picture 0.2 seconds to rest after the zoom before the story goes on.
    const auto settle = [stage = AutoManagedPtr<ConversationMenu>(this), next] {
        stage->runAction(sequence(delay(0.2f), call(next)));
    };
    place()->zoomOut(positiveOr(duration, 0.3f), settle, getActor(characterId));
}

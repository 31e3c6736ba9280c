#include "engine/scene/CrossFade.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

CrossFade* CrossFade::create(float duration, Scene* next) {
    return createObjectFunction<CrossFade>(duration, next);
}

bool CrossFade::init(float duration, Scene* next) {
    duration_ = duration;
    incoming_ = next;
    outgoing_ = Director::get().getRunningScene();
    return incoming_ && incoming_ != outgoing_;
}

void CrossFade::onEnter() {
    Scene::onEnter();
    Director::get().getInputDispatcher().cancelTouches();
    Director::get().getEventDispatcher().setEnabled(false);
    runAction(sequence(fadeOut(duration_), call([this] { finish(); })));
    if (!incoming_->isRunning()) incoming_->onEnter();
}

void CrossFade::finish() {
    if (Director::get().getRunningScene() == this) Director::get().replaceScene(incoming_);
}

void CrossFade::onExit() {
    Scene::onExit();
    Director::get().getEventDispatcher().setEnabled(true);
    for (Scene* scene : {outgoing_.get(), incoming_.get()}) {
        if (!scene || scene == Director::get().getRunningScene()) continue;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
}

void CrossFade::visit(Renderer& renderer, const Mat4& parentTransform) {
    incoming_->visit(renderer, parentTransform);
    if (!outgoing_ || !renderer.isRecording()) return;

    // The old scene fades as one picture; node by node, its own layers would show through one another.
    if (!outgoingPicture_) {
        outgoingPicture_ = outgoing_->renderToTexture({}, getContentSize(), Color4B(colors::kBlack));
        if (!outgoingPicture_) return;
        outgoingPicture_->setPosition(getContentSize().center());
        outgoingPicture_->getSprite()->setGlobalZOrder(std::numeric_limits<float>::max());
    }
    outgoingPicture_->getSprite()->setOpacity(getOpacity());
    outgoingPicture_->visit(renderer, parentTransform);
}

}  // namespace engine

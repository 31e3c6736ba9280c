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
    if (!outgoing_ || !renderer.isRecording()) return incoming_->visit(renderer, parentTransform);

    // The old scene fades as one picture; node by node, its own layers would show through one another.
    const bool isNewPicture = !outgoingPicture_;
    if (isNewPicture) {
        outgoingPicture_ = outgoing_->renderToTexture({}, getContentSize(), Color4B(colors::kBlack));
        if (!outgoingPicture_) return incoming_->visit(renderer, parentTransform);
        outgoingPicture_->setPosition(getContentSize().center());
        outgoingPicture_->getSprite()->setGlobalZOrder(std::numeric_limits<float>::max());
    }
    // While the picture still hides the new scene whole, the old scene is drawn itself, as it looks in the picture,
    // and the picture beside it for the frames that follow: a GL would wait for a picture to be drawn before it could
    // show it in the same frame.
    if (isNewPicture && getOpacity() == kOpaque) {
        renderer.drawAhead(*outgoingPicture_->getTexture());
        return outgoing_->visit(renderer, parentTransform);
    }

    incoming_->visit(renderer, parentTransform);
    outgoingPicture_->getSprite()->setOpacity(getOpacity());
    outgoingPicture_->visit(renderer, parentTransform);
}

}  // namespace engine

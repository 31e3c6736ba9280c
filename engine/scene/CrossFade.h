#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A transition: given to `Director::replaceScene`, it fades the running scene away over the next one.
///
/// The next scene enters when the fade starts and has its `onEnterTransitionDidFinish` when it ends. Meanwhile no
/// touch or key reaches either scene.
class CrossFade : public Scene {
public:
    static CrossFade* create(float duration, Scene* next);
    bool init(float duration, Scene* next);

    Scene& getIncomingScene() const { return *incoming_; }
    Scene* getOutgoingScene() const { return outgoing_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    void finish();

    AutoManagedPtr<Scene> incoming_;
    AutoManagedPtr<Scene> outgoing_;
    AutoManagedPtr<RenderTexture> outgoingPicture_;
    float duration_ = 0;
};

}  // namespace engine

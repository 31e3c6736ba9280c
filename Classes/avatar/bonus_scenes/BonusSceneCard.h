#pragma once

#include "Base/layout/QELLayer.h"
#include "avatar/bonus_scenes/BonusSceneStatus.h"

struct BonusSceneParameters;

/// One bonus scene in the gallery: a button that starts it or, while that cannot be, a tooltip that says what it takes.
class BonusSceneCard : public QELLayer {
public:
    /// `statusName` is the relationship status that unlocks the scene.
    static BonusSceneCard* create(const BonusSceneParameters& scene, std::string_view statusName, int index,
                                  BonusSceneStatus status, int npcId);
    bool init(const BonusSceneParameters& scene, std::string_view statusName, int index, BonusSceneStatus status,
              int npcId);

    engine::Menu& getDateButtonMenu() const;

    Handler getHandleForSelector(std::string_view name) override;

private:
    void setTitle(const BonusSceneParameters& scene, int index, bool locked);
    void setButtons(BonusSceneStatus status);
    void loadBackground(const std::string& fileName);
    void addBackgroundPicture(engine::Node* picture);
    void startClicked();
    void tooltipClicked(engine::MenuItem& button);

    int sceneId_ = 0;
    int npcId_ = 0;
};

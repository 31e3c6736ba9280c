// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "avatar/looks/CharacterGender.h"
#include "avatar/looks/PlayerLook.h"
#include "shell/model/Model.h"

std::string Model::getGenderSkeletonName(CharacterGender gender) {
    return std::string(gender == CharacterGender::Male ? PlayerLook::kMaleSkeleton : PlayerLook::kFemaleSkeleton);
}
void Model::setLook(const PlayerLook&) {}
void Model::setFlippedX(bool) {}
CharacterGender Model::getGender() const {
    return CharacterGender::Female;
}

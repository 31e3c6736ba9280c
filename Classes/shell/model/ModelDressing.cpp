// Putting a look's items on the skeleton, and taking them off.

#include "Base/skeleton/AtlasCache.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/skeleton/Atlas.h"
#include "shell/model/Model.h"

using namespace engine;

namespace {

/// Takes a use of it.
const Atlas* useAtlas(std::string_view slot, std::string_view fileName) {
    // An empty name stands for a slot with nothing to load, so the cache is not touched and the
    // caller gets null.
    if (fileName.empty()) return nullptr;
    AtlasCache& cache = AtlasCache::get();
    // The slot name decides how the file is read, so removeClothes has to pass the same slot that
    // loadAttachments used.
    return PlayerLook::shouldUseAtlas(slot) ? cache.getAtlas(fileName) : cache.getAtlasFromImage(fileName);
}

/// The region "23000_body.webp" fills the skeleton's slot "body". Empty for a name of another form.
std::string_view skeletonSlotOf(const AtlasRegion& region) {
    const std::string_view name = region.name;
    // Only the first underscore splits the name, and the slot ends at the first dot after it.
    // "23000_hair-back.webp" leaves "hair-back.webp" and then "hair-back". Without a dot, the
    // whole rest is the slot.
    const size_t separator = name.find('_');
    if (separator == std::string_view::npos) return {};
    const std::string_view rest = name.substr(separator + 1);
    return rest.substr(0, rest.find('.'));
}

}  // namespace

void Model::setLook(const PlayerLook& look) {
    const PlayerLook& wanted = *look.copy();  // It may be the model's own.
    setSkinFromLook(wanted);
    // Old clothes must come off first, because setClothesFromLook visits only the slots it is
    // given and an item in another slot would stay on.
    removeAllClothes();
    setClothesFromLook(wanted);
}

// Skins

void Model::setSkinFromLook(const PlayerLook& look) {
    for (const auto& [slot, id] : look.skins) {
        // An id of 0 or less leaves the skin that the model already has in that slot.
        if (id > 0) look_->setSkinId(id, slot);
    }
    // Reloading once, after all the ids are set, avoids loading the attachments again for each
    // slot.
    reloadSkin();
}

bool Model::loadSkin(int id, std::string_view slot) {
    if (id <= 0) return false;
    look_->setSkinId(id, slot);
    return reloadSkin();
}

bool Model::reloadSkin() {
    if (look_->getSkinId("hair") > 0) {
        // Attaching replaces only the layers that the new atlas names. A style without "hair-back"
        // would otherwise show the back of the former one.
        for (const char* layer : {"hair-back", "hair-front", "hair-head"}) skeletonNode_->removeAttachment(layer);
    }
    for (const char* slot : {"body", "head", "hair"}) {
        if (look_->getSkinId(slot) > 0) loadAttachments(slot);
    }
    return true;
}

void Model::addHairstyle(const PlayerLook& look) {
    // A look without a hairstyle gives 0, which loadSkin turns down before it changes anything.
    loadSkin(look.getHairstyleId().value_or(0), "hair");
}

void Model::removeHairstyle() {
    look_->removeHairstlye();
}

// Clothes

void Model::setClothesFromLook(const PlayerLook& look) {
    // loadClothes writes to the model's own clothes, which may be the very map passed in, so the
    // loop runs over a copy.
    for (const auto& [slot, id] : PlayerLook::SlotMap(look.clothes)) loadClothes(id, slot);
}

bool Model::loadClothes(int id, std::string_view slot) {
    // The old item goes first, while atlasFiles_ still names its file; loadAttachments puts the
    // new file in its place.
    if (look_->getClothesId(slot) > 0) removeClothes(slot);
    look_->setClothesId(id, slot);
    return id > 0 && loadAttachments(slot);
}

// Finds the item by the file recorded when it was put on, not through the look, since takeOff has
// already emptied the look by then. The look itself is left to the caller.
bool Model::removeClothes(std::string_view slot) {
    const auto worn = atlasFiles_.find(slot);
    const Atlas* atlas = worn == atlasFiles_.end() ? nullptr : useAtlas(slot, worn->second);
    if (!atlas) return false;

    for (const AtlasRegion& region : atlas->getRegions()) skeletonNode_->removeAttachment(skeletonSlotOf(region));
    // Two uses are given back: this one was taken by useAtlas above just to read the regions, and
    // releaseAtlas returns the one held since the item was put on.
    AtlasCache::get().disposeOfAtlas(atlas);
    releaseAtlas(slot);
    return true;
}

void Model::removeAllClothes() {
    takeOff(&PlayerLook::removeAllClothes);
}

void Model::removeAllClothesKeepSlotForNPC() {
    takeOff(&PlayerLook::removeAllClothesKeepSlotForNPC);
}

void Model::takeOff(void (PlayerLook::*undress)()) {
    // The look forgets its slots in the next step, so they are copied first to know what to take
    // off the skeleton.
    const PlayerLook::SlotMap worn = look_->clothes;
    (look_.get()->*undress)();
    for (const auto& [slot, id] : worn) {
        // A slot that the look still holds keeps its item. If "top" and "shoes" were worn and only
        // "shoes" remains in the look, only "top" is removed.
        if (!look_->clothes.contains(slot)) removeClothes(slot);
    }
}

// Atlases

bool Model::loadAttachments(std::string_view slot) {
    const std::string fileName = look_->getFileName(slot);
    const Atlas* atlas = useAtlas(slot, fileName);
    if (!atlas) return false;
    // The new use is taken before the old one is released, so reloading the same file never leaves
    // it without a use in between. A failed load returns earlier and keeps the old record.
    releaseAtlas(slot);
    // emplace does not overwrite; it works here because releaseAtlas has just erased the slot's
    // entry.
    atlasFiles_.emplace(slot, fileName);

    for (const AtlasRegion& region : atlas->getRegions()) {
        const std::string_view target = skeletonSlotOf(region);
        if (target.empty()) return false;
        skeletonNode_->setNewAttachmentByName(region, target, target);
    }
    return true;
}

void Model::releaseAtlas(std::string_view slot) {
    const auto used = atlasFiles_.find(slot);
    if (used == atlasFiles_.end()) return;
    AtlasCache::get().disposeOfAtlas(used->second);
    atlasFiles_.erase(used);
}

void Model::cleanLook() {
    // The map is emptied before the uses are given back, so a second call finds nothing to release
    // twice.
    for (const auto& [slot, fileName] : std::exchange(atlasFiles_, {})) {
        // At shutdown the cache may be gone before the model, and then there is nothing to give
        // back to.
        if (AtlasCache::exists()) AtlasCache::get().disposeOfAtlas(fileName);
    }
}

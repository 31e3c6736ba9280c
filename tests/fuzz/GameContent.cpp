/*
 * Brings up one playable game for a fuzz target to feed inputs to, and takes it down again:
 * folders and settings first, then the scene and the Java side, then the content, and game states
 * last.
 */
#include "tests/fuzz/GameContent.h"

#include <stdexcept>

#include "Base/content/Tables.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "npcs/records/NPCProfile.h"
#include "tests/support/Paths.h"

using namespace engine;

namespace {

bool mount(const TemporaryFolder& data) {
    FileUtils::get().mount(buildPath("content/pack"), data.path());
    FileUtils::get().addSearchPath(data.path(), true);
    return true;
}

}  // namespace

GameContent::GameContent() : mounted_(mount(data)), view(View::kDefaultFrameSize), scene(Scene::create()) {
    // A fixed seed lets an input that fails be replayed with the same random draws.
    Random::fixSeed(1);
    Settings::get().open(data / "settings.plist");
    for (const std::string& folder : {app.tmpPath, app.qrsPath, app.downloadsPath, app.profilesPath}) {
        createDirectory(folder);
    }
    director.replaceScene(scene);
    director.setNextScene();
    java.loadLibrary();
    if (!content.loadAll() || !parameters.loadAll()) throw std::runtime_error("The sample content does not load");
    owner.createGameStates();
}

GameContent::~GameContent() {
    // This body runs while the members are still alive, so the settings close before the data
    // folder, declared first, is destroyed last.
    director.end();
    director.mainLoop();
    java.unloadLibrary();
    Settings::get().close();
}

void GameContent::frame() {
    director.mainLoop();
}

const NPCProfile& GameContent::npcCalled(const std::string& shortName) {
    for (const NPCProfile* npc : GameProfile::get().getProfiles(tables::kNPCs)) {
        if (npc->shortName == shortName) return *npc;
    }
    throw std::invalid_argument("No NPC is called " + shortName);
}

#pragma once

#include <string>

#include "Base/app/BaseApp.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizationController.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/java/JavaSide.h"
#include "shell/state/GameStateOwner.h"
#include "shell/state/SaveGameController.h"
#include "tests/support/TemporaryFolder.h"

class NPCProfile;

/// What a saved game or a file of the device is read into: the engine on a headless screen, the Java side, the sample
/// content with all of its tables and parameters, and a new GameState. The data folder is searched before the content.
class GameContent {
public:
    GameContent();
    ~GameContent();
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    /// Runs a frame, which also releases what the last input left to the autorelease pool.
    void frame();
    /// Throws when the sample content has no such NPC.
    static const NPCProfile& npcCalled(const std::string& shortName);

    TemporaryFolder data;

private:
    /// Before everything that asks where the data folder is.
    const bool mounted_;

public:
    engine::View view;
    engine::Director director;
    engine::Scene* scene = nullptr;
    host::JavaSide java{data.path()};
    BaseApp app;
    LocalizationController localization;
    GameProfile content;
    Parameters parameters;
    GameStateOwner owner;
    SaveGameController saving;
};

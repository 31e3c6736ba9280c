#pragma once

#include <string>
#include <string_view>

#include "Base/app/BaseApp.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/events/ObserverEventHandler.h"
#include "shell/state/GameStateOwner.h"
#include "tests/support/SceneTest.h"

/// A new GameState with no application, server or screen around it, for rules that need none. There is no content
/// until the test gives some.
class GameStateTest : public SceneTest {
protected:
    GameStateTest();

    void useTable(std::string_view table, std::string_view json);
    /// Also starts a new game, which imports them.
    void useParameters(std::string_view json);

    static std::string encoded(const engine::Serializable& object);
    static void decode(engine::Serializable& object, std::string_view json);

    BaseApp app;
    GameProfile content;
    Parameters parameters;
    GameStateOwner owner;
    ObserverEventHandler observer;
};

/*
 * Feeds a GameState by hand: tables as files found through the search path, parameters straight
 * into their map, and single objects through JSON text.
 */
#include "tests/support/GameStateTest.h"

#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/FileUtils.h"

using namespace engine;

GameStateTest::GameStateTest() {
    FileUtils::get().addSearchPath(data.path(), true);
    owner.createGameStates();
}

void GameStateTest::useTable(std::string_view table, std::string_view json) {
    data.write(std::string(table) + ".json", json);
    ASSERT_TRUE(content.load(table));
}

void GameStateTest::useParameters(std::string_view json) {
    // Replaces this map whole, so nothing of an earlier call's parameters stays in it.
    parameters.parameterMaps["parameters"] = orvautils::json::toValueMap(json).value();
    owner.createGameStates();
}

std::string GameStateTest::encoded(const Serializable& object) {
    Encoder encoder;
    encoder.encodeData(object);
    return encoder.createString(false).value();
}

void GameStateTest::decode(Serializable& object, std::string_view json) {
    Decoder decoder;
    decoder.loadFromString(json);
    // A failed assertion leaves only this helper, with the object untouched; the calling test runs
    // on.
    ASSERT_FALSE(decoder.isEmpty()) << json;
    object.initWithDecoder(decoder);
}

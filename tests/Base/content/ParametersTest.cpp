/*
 * Checks how remote overrides are merged into the parameters file. A test sets the remote values
 * as text, ships a file, reloads it on the loading worker and compares the merged result as one
 * JSON string.
 */
#include "Base/util/JsonHelpers.h"
#include "host/java/classes/RemoteConfigController.h"
#include "tests/Base/ContentTest.h"

namespace {

class RemoteParameters : public ContentTest {
protected:
    void setRemote(const char* key, const char* text) { java.get<host::java::RemoteConfigController>().set(key, text); }

    // The unload is needed because loadAll leaves a loaded file alone, and without it a second
    // call in the same test would return the old values.
    std::string loadedFrom(std::string_view file) {
        ship("parameters.json", file);
        parameters.unload(Parameters::kMainFile);
        runOnThread(kLoadingWorker, [this] { parameters.loadAll(); });
        threads.wait();
        return orvautils::json::fromValueMap(parameters.getParameters());
    }
};

TEST_F(RemoteParameters, AnOverrideIsMergedDeeplyAndListsAreReplacedWhole) {
    // In "deep" only y changes, from 2 to 3, and x stays. The list [1, 2] becomes [9] rather than
    // being merged, and the number under "b" gives way to a map.
    setRemote("ts_parameters_override_prod",
              R"({"a": {"deep": {"y": 3}, "list": [9], "new": 1}, "b": {"now": "map"}})");
    EXPECT_EQ(loadedFrom(R"({"a": {"deep": {"x": 1, "y": 2}, "list": [1, 2]}, "b": 5, "c": 6})"),
              R"({"a":{"deep":{"x":1,"y":3},"list":[9],"new":1},"b":{"now":"map"},"c":6})");
}

TEST_F(RemoteParameters, AMalformedOverrideChangesNothing) {
    const std::string file = R"({"customDates":{"days":1}})";
    // JSON that is cut short, a list and a bare number are each tried as the general override and
    // as a section override.
    for (const char* text : {R"({"customDates": {"days": 2})", R"([{"days": 2}])", "7"}) {
        setRemote("ts_parameters_override_prod", text);
        setRemote("custom_dates_config", text);
        EXPECT_EQ(loadedFrom(file), file) << text;
    }
}

TEST_F(RemoteParameters, TheSectionOverridesComeLastAndCreateNoSection) {
    setRemote("custom_dates_config", R"({"days": 3})");
    setRemote("ftue_skip_chat_now_bt", "true");
    EXPECT_EQ(loadedFrom(R"({"other": 1})"), R"({"other":1})");

    // The general override creates customDates with days 2 and price 5. The section override then
    // finds the section and raises days to 3, leaving price alone.
    setRemote("ts_parameters_override_prod", R"({"customDates": {"days": 2, "price": 5}})");
    EXPECT_EQ(loadedFrom(R"({"matchParameters": {}})"),
              R"({"customDates":{"days":3,"price":5},"matchParameters":{"ftueSkipChatNowButton":"true"}})");
}

TEST_F(RemoteParameters, AnEmptyFileFailsWhateverTheOverridesHold) {
    setRemote("ts_parameters_override_prod", R"({"a": 1})");
    // The override alone would give a map with content, but it is not applied to an empty file.
    EXPECT_EQ(loadedFrom("{}"), "{}");
    EXPECT_FALSE(parameters.isLoaded());
}

TEST_F(RemoteParameters, ADownloadedFileIsFoundOnceTheOldOneIsUnloaded) {
    engine::FileUtils::get().addSearchPath(app.profilesPath);
    loadedFrom(R"({"version": 1})");
    folders.data.write("profiles/parameters.json", R"({"version": 2})");

    // This load succeeds without reading anew, so the version is still 1.
    ASSERT_TRUE(parameters.loadAll());
    EXPECT_EQ(intForKey(parameters.getParameters(), "version"), 1);
    // The shipped file says 1 again, so the 2 can only come from the downloaded copy.
    EXPECT_EQ(loadedFrom(R"({"version": 1})"), R"({"version":2})");
}

}  // namespace

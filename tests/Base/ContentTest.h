#pragma once

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/localization/LocalizationController.h"
#include "host/java/JavaSide.h"
#include "tests/Base/GroundFloorTest.h"

/// The runtime with a Java side and the content services, which have loaded nothing: each test ships its own files.
class ContentTest : public GroundFloorTest {
protected:
    ContentTest() { java.loadLibrary(); }
    ~ContentTest() override { java.unloadLibrary(); }

    void ship(std::string_view name, std::string_view contents) const { folders.pack.write(name, contents); }

    /// Ships the table and loads it.
    void load(std::string_view table, std::string_view records) {
        ship(std::string(table) + ".json", records);
        ASSERT_TRUE(content.load(table));
    }

    host::JavaSide java{folders.data.path()};
    GameProfile content;
    Parameters parameters;
    DownloadsProfile downloads;
    LocalizationController localization;
};

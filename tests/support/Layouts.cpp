/*
 * Wraps parsed JSON records as the "children" of a shared, read-only map, and caches it under
 * NAME.json, replacing any earlier entry.
 */
#include "tests/support/Layouts.h"

#include "Base/app/BaseApp.h"
#include "Base/util/JsonHelpers.h"

using namespace engine;

QELWidget::Layout layoutOf(std::string_view records) {
    return std::make_shared<const ValueMap>(ValueMap{{"children", orvautils::json::toValueVector(records).value()}});
}

void defineLayout(const std::string& name, std::string_view records) {
    BaseApp::get().layoutCache[name + ".json"] = layoutOf(records);
}

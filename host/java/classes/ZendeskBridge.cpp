#include "host/java/classes/ZendeskBridge.h"

#include <fmt/format.h>

#include "Base/util/JsonHelpers.h"
#include "host/java/Dialogs.h"

namespace host::java {
namespace {

const StandInClass::Registration<ZendeskBridge> registration;

}  // namespace

ZendeskBridge::ZendeskBridge(JavaSide& java) : StandInClass(java, "io/corvane/support/ZendeskBridge") {
    addMethod("collectDeviceInfo", {"()Ljava/lang/String;", [this](const JavaArguments&) -> JavaValue {
                                        if (deviceInfo.empty()) return {};
                                        return deviceInfo;
                                    }});
    method("open", [this](Text session, Text /*ticket*/, bool helpCenter, int64_t handle) {
        if (failsToShow) {
            report("nativeOnOpenResult", handle, false);
            return true;
        }
        const engine::ValueMap opened = orvautils::json::toValueMap(session).value_or(engine::ValueMap());
        const auto email = opened.find("email");
        java_.dialogs().show({
            .kind = "support",
            .title = helpCenter ? "Help Center" : "Contact Us",
            .message = fmt::format("On a phone, the {} would open here. Replies go to {}.",
                                   helpCenter ? "help centre" : "support ticket form",
                                   email == opened.end() ? std::string() : email->second.asString()),
            .buttons = {{"Close", [] {}}},
        });
        report("nativeOnOpenResult", handle, true);
        return true;
    });
}

}  // namespace host::java

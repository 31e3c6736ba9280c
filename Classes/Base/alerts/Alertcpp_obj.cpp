#include "Base/alerts/Alertcpp_obj.h"

#include <map>

#include <fmt/format.h>
#include <jni.h>

#include "Base/alerts/AlertDelegate.h"
#include "Base/app/BaseApp.h"
#include "engine/jni/UnloadHook.h"
#include "platform/bridge/JavaClasses.h"

using namespace engine;

namespace {

constexpr JavaClass kAlertDialog{"org/orvalo/tessarine/OrvaAlertDialog"};

int objectCounter = 0;
bool alertVisible = false;
std::map<int, AlertDelegate*> delegates;

const UnloadHook forgetAlerts([] {
    alertVisible = false;
    delegates.clear();
});

/// A dialog pauses the activity, which must not count as the player leaving the game.
void setAlertVisible(bool visible) {
    alertVisible = visible;
    if (BaseApp::exists()) BaseApp::get().blockGLResume = visible;
}

}  // namespace

Alertcpp_obj* Alertcpp_obj::createWithParameters(const char* title, const char* message, const char* firstButton,
                                                 const char* secondButton, const char* thirdButton) {
    const auto orEmpty = [](const char* text) { return text ? text : ""; };
    auto* alert = makeAutoreleased<Alertcpp_obj>();
    alert->initWithParameters(
        {orEmpty(title), orEmpty(message), orEmpty(firstButton), orEmpty(secondButton), orEmpty(thirdButton)});
    return alert;
}

void Alertcpp_obj::initWithParameters(Texts texts) {
    if (alertVisible) return;
    tag_ = ++objectCounter;
    texts_ = std::move(texts);
    createAndroidDialog();
}

void Alertcpp_obj::createAndroidDialog() const {
    const std::string joined = fmt::format("{}", fmt::join(texts_, ";"));
    if (kAndroidFunctions.call("orvaDialogSpawner", joined, tag_)) setAlertVisible(true);
}

void Alertcpp_obj::addDelegate(AlertDelegate* delegate) {
    if (delegate) delegates.emplace(objectCounter, delegate);
}

void Alertcpp_obj::processDelegate(int tag, int buttonIndex) {
    if (tag == 0) return;
    // The delegate comes last, because it may show the next alert.
    setAlertVisible(false);
    if (const auto entry = delegates.extract(tag)) entry.mapped()->alertViewClickedButtonAtIndex(buttonIndex);
}

void Alertcpp_obj::cancelAlert() {
    if (kAlertDialog.call("cancelAlert")) setAlertVisible(false);
}

extern "C" JNIEXPORT void JNICALL Java_org_orvalo_tessarine_OrvaAlertDialog_buttonClicked(JNIEnv*, jclass,
                                                                                          jint buttonIndex, jint tag) {
    Alertcpp_obj::processDelegate(tag, buttonIndex);
}

#include "Base/alerts/Native.h"

#include "Base/alerts/Alertcpp_obj.h"
#include "platform/bridge/JavaClasses.h"

namespace {

constexpr engine::JavaClass kDeviceIds{"org/orvalo/tessarine/OpenUDID_manager"};

bool initUDIDJni() {
    return kDeviceIds.call("sync");
}

bool isUDIDinitializedJni() {
    return kDeviceIds.ask<bool>("isInitialized");
}

std::string getUDIDJni() {
    return kDeviceIds.tryAsk<std::string>("getOpenUDID").value_or("1");
}

}  // namespace

Alertcpp_obj* Native::createAlert(const char* title, const char* message, const char* firstButton,
                                  const char* secondButton, const char* thirdButton) {
    return Alertcpp_obj::createWithParameters(title, message, firstButton, secondButton, thirdButton);
}

void Native::showAlert(AlertDelegate* delegate) {
    Alertcpp_obj::addDelegate(delegate);
}

void Native::cancelAlert() {
    Alertcpp_obj::cancelAlert();
}

std::string Native::generateUUID() {
    return kAndroidFunctions.ask<std::string>("generateUUID");
}

std::string Native::getOpenUDID() {
    if (!isUDIDinitializedJni()) initUDIDJni();
    return getUDIDJni();
}

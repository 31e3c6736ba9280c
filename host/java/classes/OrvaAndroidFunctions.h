#pragma once

#include "host/java/StandInClass.h"

namespace host::java {

/// The app's helper for files, device facts, URLs, the crash reporter, notifications and the web view. Files are real.
/// Whatever would leave the phone is only recorded.
class OrvaAndroidFunctions : public StandInClass {
public:
    explicit OrvaAndroidFunctions(JavaSide& java);

    void onProcessStarted() override;

    /// As on newer phones, notifications are off until the player allows them in a dialog. Set it before the start.
    bool asksForNotificationPermission = false;

private:
    void addFileMethods();
    void requestNotificationPermission();
    bool showFileInWebView(const std::string& path);
};

}  // namespace host::java

#pragma once

#include <string>

class AlertDelegate;

/// The operating system's dialogs and identifiers. Alerts go through NativeAlertHandler, which keeps them in turn.
class Native {
public:
    /// An empty text stands for no button.
    static void createAlert(const char* title, const char* message, const char* button1, const char* button2,
                            const char* button3);
    /// Has the answer to the alert that was created last reported to the delegate.
    static void showAlert(AlertDelegate* delegate);
    static void cancelAlert();

    static std::string generateUUID();
    static std::string getOpenUDID();
};

#pragma once

#include <string>

class AlertDelegate;
class Alertcpp_obj;

/// The phone's own dialogs and identifiers. For an alert, use NativeAlertHandler, which lets them take turns.
class Native {
public:
    /// Shows a dialog, unless one is showing. A button without a text is left out.
    static Alertcpp_obj* createAlert(const char* title, const char* message, const char* firstButton,
                                     const char* secondButton, const char* thirdButton);
    /// Names who hears the answer to the dialog that was created last.
    static void showAlert(AlertDelegate* delegate);
    static void cancelAlert();

    // Android shows no indicator of its own during a purchase.
    static void showActivityIndicator(int /*style*/ = 0) {}
    static void hideActivityIndicator() {}

    /// Empty when the Java side cannot make one.
    static std::string generateUUID();
    /// The device's id; "1" when the Java side has none.
    static std::string getOpenUDID();
};

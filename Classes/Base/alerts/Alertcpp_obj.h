#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"

class AlertDelegate;

/// One dialog that was handed to the Java side, and the way back from its buttons. Only one shows at a time.
class Alertcpp_obj : public engine::Ref {
public:
    static Alertcpp_obj* createWithParameters(const char* title, const char* message, const char* firstButton,
                                              const char* secondButton, const char* thirdButton);

    /// The delegate hears the answer to the dialog that was created last.
    static void addDelegate(AlertDelegate* delegate);
    static void processDelegate(int tag, int buttonIndex);
    static void cancelAlert();

private:
    /// The title, the message and the three buttons.
    using Texts = std::array<std::string, 5>;

    void initWithParameters(Texts texts);
    void createAndroidDialog() const;

    Texts texts_;
    int tag_ = 0;
};

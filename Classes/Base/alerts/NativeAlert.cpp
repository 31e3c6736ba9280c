#include "Base/alerts/NativeAlert.h"

NativeAlert::NativeAlert(LocalizedText title, LocalizedText message, LocalizedText firstText, Callback firstCallback,
                         LocalizedText secondText, Callback secondCallback, LocalizedText thirdText,
                         Callback thirdCallback)
    : title(std::move(title)), message(std::move(message)) {
    buttons.push_back({std::move(firstText), std::move(firstCallback)});
    if (!secondText.empty()) buttons.push_back({std::move(secondText), std::move(secondCallback)});
    if (!thirdText.empty()) buttons.push_back({std::move(thirdText), std::move(thirdCallback)});
}

#include "settings/popups/SmallGenericPopup.h"

namespace {

/// The room kept between a short description and the title above it and the buttons below.
constexpr float kDescriptionMargin = 14;

}  // namespace

SmallGenericPopup* SmallGenericPopup::create(LocalizedText title, LocalizedText description, LocalizedText confirm,
                                             Callback onConfirm, LocalizedText cancel, Callback onCancel) {
    return engine::createObjectFunction<SmallGenericPopup>(std::move(title), std::move(description), std::move(confirm),
                                                           std::move(onConfirm), std::move(cancel),
                                                           std::move(onCancel));
}

void SmallGenericPopup::setText() {
    BaseGenericPopup::setText();
    closeUpAroundHiddenTitle();
    fitCardToDescription(kDescriptionMargin);
}

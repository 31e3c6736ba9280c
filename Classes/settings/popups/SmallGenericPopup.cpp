#include "settings/popups/SmallGenericPopup.h"

SmallGenericPopup* SmallGenericPopup::create(LocalizedText title, LocalizedText description, LocalizedText confirm,
                                             Callback onConfirm, LocalizedText cancel, Callback onCancel) {
    return engine::createObjectFunction<SmallGenericPopup>(std::move(title), std::move(description), std::move(confirm),
                                                           std::move(onConfirm), std::move(cancel),
                                                           std::move(onCancel));
}

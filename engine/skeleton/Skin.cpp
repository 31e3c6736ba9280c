/*
 * Keeps attachments in a map ordered by slot and then name; filing under a key in use replaces
 * what was there.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

void Skin::setAttachment(int slot, std::string_view name, AttachmentPtr attachment) {
    attachments_[{slot, std::string(name)}] = std::move(attachment);
}

AttachmentPtr Skin::findAttachment(int slot, std::string_view name) const {
    const auto found = attachments_.find({slot, std::string(name)});
    return found == attachments_.end() ? nullptr : found->second;
}

const std::string* Skin::findName(const Attachment& attachment) const {
    // Compares addresses, so an equal copy is not found. An attachment filed twice gives its first
    // name in map order.
    for (const auto& [key, filed] : attachments_) {
        if (filed.get() == &attachment) return &key.second;
    }
    return nullptr;
}

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/skeleton/Attachment.h"

namespace engine {

/// A set of attachments, filed by slot and name. Animations and the setup pose ask for attachments by name, so changing
/// the skin changes what they show.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }

    void setAttachment(int slot, std::string_view name, AttachmentPtr attachment);
    AttachmentPtr findAttachment(int slot, std::string_view name) const;
    /// The name that an attachment is filed under, or null when it is not in this skin.
    const std::string* findName(const Attachment& attachment) const;

private:
    std::string name_;
    std::map<std::pair<int, std::string>, AttachmentPtr> attachments_;
};

}  // namespace engine

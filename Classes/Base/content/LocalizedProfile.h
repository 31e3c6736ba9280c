#pragma once

#include <string>
#include <string_view>

#include "Base/content/Profile.h"

/// A record with texts that are overwritten by the player's language once the tables are loaded.
class LocalizedProfile : public Profile {
public:
    /// Takes the translations of this record's fields, under the record's own keys.
    virtual void setLocalizedText(const engine::ValueMap& /*entry*/) {}

    /// An empty or missing translation leaves the field as it is.
    static void setLocalizedTextIfItExists(const engine::ValueMap& entry, std::string& field, std::string_view key);
    static void setLocalizedIntIfItExists(const engine::ValueMap& entry, int& field, std::string_view key);

protected:
    explicit LocalizedProfile(const engine::ValueMap& record) : Profile(record) {}
};

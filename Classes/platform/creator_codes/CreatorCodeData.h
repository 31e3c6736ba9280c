/*
 * Keeps the details of an accepted code as plain values; the expiry is worked out from
 * activationTimestamp, in server seconds, and is not saved.
 */
#pragma once

#include <string>

#include "Base/saving/Saved.h"

/// The creator code that the player has activated.
class CreatorCodeData : public Saved<> {
public:
    CreatorCodeData() = default;
    CreatorCodeData(std::string acceptedCode, std::string name, std::string id, std::string platformName, double time);

    void listFields(FieldList& field) override;

    std::string code;
    std::string creatorName;
    std::string creatorId;
    std::string platform;
    double activationTimestamp = 0;
};

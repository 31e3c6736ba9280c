#pragma once

#include <string>

/// Tells this install from every other.
class OrvaIdentifierWrapper {
public:
    static std::string uuidForDevice();
};

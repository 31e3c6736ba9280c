#pragma once

#include <string>

#include "Base/content/Profile.h"

/// A place where a story scene is set.
class PlaceProfile : public Profile {
public:
    explicit PlaceProfile(const engine::ValueMap& record);

    virtual std::string getName() const { return name; }
    virtual std::string getFileName() const { return fileName; }
    virtual std::string getClassName() const { return className; }

    std::string name;
    std::string fileName;
    std::string className;  ///< The layer that shows the place, by its name in the type factory.
};

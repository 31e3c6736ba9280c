#pragma once

#include <string>
#include <string_view>

/// A title and a description that the parameters "socialMedia" give a menu of the social accounts.
struct MenuTexts {
    std::string title;
    std::string description;
};

/// The "title" and "description" of the parameters' "socialMedia" map `menu`, each replaced by its fallback where it is
/// missing or empty. Neither is translated yet.
MenuTexts socialMediaMenuTexts(std::string_view menu, std::string_view defaultTitle,
                               std::string_view defaultDescription);

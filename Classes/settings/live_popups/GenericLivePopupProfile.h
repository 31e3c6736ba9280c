#pragma once

#include <string>

#include "Base/content/Profile.h"
#include "engine/core/Color.h"

/// One announcement of the table "genericLivePopups": what its speech bubble and its button say, in which colours,
/// and where the button leads. Its id also names its download, which holds its pictures.
class GenericLivePopupProfile : public Profile {
public:
    explicit GenericLivePopupProfile(const engine::ValueMap& record);

    /// English keys, translated when shown.
    std::string bubbleText;
    engine::Color3B bubbleTextColor;
    std::string buttonText;
    engine::Color3B buttonTextColor;
    bool showButtonIcon;
    /// A web page, which wins over the menu when both are given.
    std::string link;
    /// A menu by the name that `GameApp::openMenu` knows.
    std::string openMenuType;
    std::string analyticsName;
};

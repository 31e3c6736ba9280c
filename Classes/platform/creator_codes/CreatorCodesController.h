#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

class CreatorCodeData;
class CreatorCodesShopSection;

/// Posted when the server has answered a code, with a pointer to a bool: whether it was accepted.
inline constexpr std::string_view kNotificationCreatorCodeChecked = "creatorCodeChecked";

/// Lets the player support a content creator by entering their code in the gem shop. The server checks the code; an
/// accepted one stays active for "codeDurationDays", and is kept with the marketing state. An expired code is only
/// dropped when it is next asked for (`getAndRefreshCreatorCodeData`).
class CreatorCodesController {
public:
    static CreatorCodesController& get();
    static const engine::ValueMap& getParameters();

    /// Once, when the game state is made.
    void importParameters();

    bool isEnabled() const { return enabled; }
    /// The translation keys of the section's texts.
    static std::string getSupportCreatorText();
    static std::string getInvalidCodeText();
    /// Holds "[creatorName]".
    static std::string getCreatorThanksText();
    static std::string getCodeActiveText();

    CreatorCodesShopSection* createShopSection();
    void openInfoMenu();

    void checkCreatorCode(std::string_view code, std::string_view platform);
    /// The server's answer: a code with an activation time above 0 was accepted, and replaces the active one.
    void creatorCodeChecked(const engine::ValueMap& reply);
    /// 0 without an active code.
    double getSecondsUntilCreatorCodeExpires() const;
    /// The active code, after dropping one that has run out.
    std::optional<CreatorCodeData> getAndRefreshCreatorCodeData();

private:
    bool enabled = false;
    /// In seconds.
    double codeLifetime = 0;
};

#pragma once

#include <map>
#include <optional>
#include <string>

#include "Base/layout/QELLayer.h"
#include "ai_characters/state/AITextingResponseType.h"

class AICharactersProfile;
class AIPlayerProfileFieldParameters;
class ScrollableLayer;

/// Tells the AI characters who the player is: one row for each question of the parameters' "playerProfileFields",
/// which may be required and may have to match an expression, and a switch between typing and picking offered
/// answers. Nothing is kept until Save, which hands the accepted answers to AICharactersController; a tap beside the
/// card, Cancel or the back key drops them.
class AICharactersPlayerProfileMenu : public QELLayer {
public:
    static AICharactersPlayerProfileMenu* create(const AICharactersProfile& character);
    bool init(const AICharactersProfile& character);

    void setResponseTypeToggle(AITextingResponseType type);
    /// Writes the field's saved value into the box.
    void updateEditBoxFromState(const std::string& key, engine::EditBox& box) const;
    /// Takes the text as the field's answer in this popup.
    void updatePlayerProfileValues(const std::string& key, const std::string& text);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AICharactersPlayerProfileMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void buildFields();
    void addFieldRow(const AIPlayerProfileFieldParameters& field, float y);
    /// `untouched` is what the box showed before she edited it.
    void fieldEdited(const AIPlayerProfileFieldParameters& field, engine::EditBox& box, engine::Node& row,
                     const std::string& untouched);
    /// The field's saved value, whole: the box holds only as much of it as she may type.
    static std::string savedValue(const std::string& key);
    void saveClicked();
    void cancelClicked() { exitMenu(); }
    void responseTypeToggleClicked();

    std::map<std::string, std::string> editedFields;
    std::optional<std::string> editedName;
    AITextingResponseType responseType = AITextingResponseType::Choice;
    engine::Node* clippingNode = nullptr;
    ScrollableLayer* scrollableLayer = nullptr;
    bool isScrolling = false;
    bool touchMoved = false;
};

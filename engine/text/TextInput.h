#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// What EditBox and TextField share: a text that the player types, or a placeholder while it is empty, shown within
/// the node's content size. A tap opens the keyboard. Typing adds to the end, which is kept in sight.
class TextInput : public Layer {
public:
    enum class EndAction { Dismissed, Return };

    ~TextInput() override;
    bool init(Size size);

    /// Cut to the maximum length. No callback hears of it.
    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    /// In characters; 0 for no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }

    /// The font name may lack its ".ttf".
    void setFont(std::string_view fontName, float fontSize);
    void setFontColor(Color4B color);
    Color4B getFontColor() const { return textStyle_.color; }

    void setPlaceholder(std::string_view text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholderFont(std::string_view fontName, float fontSize);
    void setPlaceholderFontColor(Color4B color);
    Color4B getPlaceholderFontColor() const { return placeholderStyle_.color; }

    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);

    /// A disabled input cannot be edited at all; with touch turned off, only through `openKeyboard`.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void openKeyboard();
    void closeKeyboard(EndAction action = EndAction::Dismissed);
    bool isEditing() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void setContentSize(Size size) override;
    void onExit() override;

protected:
    enum class Edit { Insert, Delete };

    /// Whether the text wraps, rather than scrolling sideways.
    void setMultiline(bool multiline);

    virtual void editingBegan() = 0;
    virtual void textEdited(Edit edit) = 0;
    virtual void editingEnded(EndAction action) = 0;

private:
    friend class Keyboard;

    void edit(std::string_view newText, Edit kind);
    void refresh();
    void placeText();

    std::string text_;
    std::string placeholder_;
    TextStyle textStyle_;
    TextStyle placeholderStyle_;
    TextHAlignment horizontalAlignment_ = TextHAlignment::Left;
    TextVAlignment verticalAlignment_ = TextVAlignment::Center;
    int maxLength_ = 0;
    bool multiline_ = false;
    bool enabled_ = true;

    ClippingRectangleNode* window_ = nullptr;
    Label* label_ = nullptr;
    Sprite* cursor_ = nullptr;
};

}  // namespace engine

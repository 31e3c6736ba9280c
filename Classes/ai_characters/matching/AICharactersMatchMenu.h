#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"
#include "matching/cards/MatchCardLocation.h"

class AICharactersProfile;
class MatchNPCCard;
class ScrollableLayer;

/// The page of the match screen's AI tab: a row of the story NPCs' AI selves and a row of the characters met only here,
/// each a strip of small cards that scrolls sideways. A tap opens a card large; the AI self of a story that is not
/// finished is grey, and a tap on it says why. The rows are built again when a character is unmatched or switched.
class AICharactersMatchMenu : public QELLayer {
public:
    static AICharactersMatchMenu* create(bool animateOnEnter);
    bool init(bool animateOnEnter);

    void onEnter() override;
    Handler getHandleForSelector(std::string_view name) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void setAppearance();
    /// Shrinks the page to fit between the header and the footer.
    void updateScale();
    void updateNPCNodes();
    void updateContent(ScrollableLayer& layer, engine::Node& holder, const std::vector<const AICharactersProfile*>& row,
                       bool legacy);
    void updateScrollableContent(ScrollableLayer& layer, engine::Node& holder,
                                 const std::vector<const AICharactersProfile*>& row, bool legacy);
    MatchNPCCard* createCard(const AICharactersProfile& character, bool legacy);
    /// Offers the touch to the cards of a row; the first that takes it is the touched card.
    void cardTouchedCheck(ScrollableLayer& layer, const engine::Touch& touch);
    void infoButtonClicked();
    void grayedOutCharacterClicked(int npcId, bool matched, const std::string& pictureFileName);

    ScrollableLayer* legacyScrollableLayer_ = nullptr;
    ScrollableLayer* newScrollableLayer_ = nullptr;
    MatchNPCCard* touchedCard_ = nullptr;
    bool animateOnEnter_ = true;
    MatchCardLocation location_ = MatchCardLocation::AICharacters;
};

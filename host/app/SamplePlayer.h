#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

class Phone;

/// A player to start the game as: a new player's saved game, and changes that are made to it before the game starts.
///
///     start(returningPlayer().withGems(20).with([] { PlayerState::get().zodiacId = 3; }));
///
/// The changes run once, at the first login, when the tables, GameState and UIGameState are there but no screen is.
/// What surrounds her game (the remote configuration that her account is given, what her server holds for her) is set
/// on the phone before the first launch.
class SamplePlayer {
public:
    using Change = std::function<void()>;
    using PhoneChange = std::function<void(Phone&)>;

    SamplePlayer with(Change change) const;
    SamplePlayer onPhone(PhoneChange change) const;
    /// As `onPhone`, but at the first login, in order with the other changes, so that it can read her game as they
    /// have made it so far. Skipped where there is no phone, as when a saved game is made alone.
    SamplePlayer onPhoneAtLogin(PhoneChange change) const;
    /// The remote configuration lays these parameters (JSON) over the content's, as it does for some players: one
    /// section or key replaces another, and maps are merged key by key. A later call replaces an earlier one.
    SamplePlayer withRemoteParameters(std::string json) const;
    SamplePlayer withGems(int gems) const;
    /// The NPC of that short name is in the chat list, with the first chapter still to read.
    SamplePlayer matchedWith(std::string shortName) const;
    /// Past the first batch, with the AI characters open to her whatever their requirements, which the sample
    /// parameters keep for regular players; and, unless told otherwise, past their tab's introduction.
    SamplePlayer withAICharacters(bool tutorialShown = true) const;
    /// Matched with Juno, the AI character who watches the stars, after that many exchanges with her, a minute apart,
    /// which the stand-in relay keeps from her first login on: a chat that has gone on that long.
    SamplePlayer chattingWithJuno(int exchanges) const;

    /// Makes the changes, in order; those on the phone only where there is one. False when there are none.
    bool setUp(Phone* phone = nullptr) const;
    /// Makes the changes to the phone, in order, before the app starts.
    void setUpPhone(Phone& phone) const;

private:
    std::vector<std::function<void(Phone* phone)>> changes_;
    std::vector<PhoneChange> phoneChanges_;
};

SamplePlayer newPlayer();
/// Alex, who has finished the first-time flow and has 100 gems.
SamplePlayer returningPlayer();
/// Alex, some days and chapters on: every event is open to her, and she is matched with Sam and Idris.
SamplePlayer regularPlayer();
/// Alex on her second phone, not yet signed in: the game of her first, where she had 350 gems, is kept under her
/// Google account.
SamplePlayer playerOnASecondPhone();

/// The players that `lumiq --save` knows, by name.
std::map<std::string, SamplePlayer> sampleSaves();

}  // namespace host

#include "host/app/SamplePlayer.h"

#include <stdexcept>
#include <utility>

#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "engine/core/Settings.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SessionState.h"

namespace host {

namespace {

void finishFirstTimeFlow() {
    SessionState& session = SessionState::get();
    session.sessionNumAll = 1;
    session.firstInstallTime = QRSTime::currentTimeServer();
    session.policyAccepted = true;
    session.introCutSceneSeen = true;
    session.welcomeBundleCollected = true;
    session.setFTUECompleted();
    engine::Settings::get().setBool("firstSession", false);
    PlayerState::get().playerName = "Alex";
}

const NPCProfile& npcCalled(const std::string& shortName) {
    for (const NPCProfile* npc : GameProfile::get().getProfiles(tables::kNPCs)) {
        if (npc->shortName == shortName) return *npc;
    }
    throw std::invalid_argument("No NPC is called " + shortName);
}

}  // namespace

SamplePlayer SamplePlayer::with(Change change) const {
    SamplePlayer player = *this;
    player.changes_.push_back(std::move(change));
    return player;
}

SamplePlayer SamplePlayer::withGems(int gems) const {
    return with([gems] { PlayerState::get().setPlayerGems(gems); });
}

SamplePlayer SamplePlayer::matchedWith(std::string shortName) const {
    return with([shortName = std::move(shortName)] {
        ActiveNPCsState::get().createNPCState(npcCalled(shortName), QRSTime::currentTimeServer());
    });
}

bool SamplePlayer::setUp() const {
    for (const Change& change : changes_) change();
    return !changes_.empty();
}

SamplePlayer newPlayer() {
    return {};
}

SamplePlayer returningPlayer() {
    return newPlayer().with(finishFirstTimeFlow).withGems(100);
}

std::map<std::string, SamplePlayer> sampleSaves() {
    return {{"returning", returningPlayer()}};
}

}  // namespace host

#pragma once

#include <gmock/gmock.h>

#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/trending/TrendingProfilesController.h"
#include "npcs/state/ActiveNPCsState.h"
#include "shell/state/UIGameState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

/// The NPCs of the sample content. Rafael and Vivian are premium, and those from Owen on have no story.
enum SampleNPC { kSam = 1001, kNora, kTheo, kThea, kIdris, kMei, kRafael, kVivian, kOwen, kPriya, kJonas, kLena };

/// The running game, on its match screen.
class MatchingTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// A player past the tutorial, whose batch is complete and has these cards left.
    static SamplePlayer holding(MatchState::Batch cards) {
        return returningPlayer().with([cards] {
            const double now = QRSTime::currentTimeServer();
            state().resetBatch(now, /*tutorialCycle=*/false);
            state().cooldownIndex = -1;  // So that the next wait is the shortest.
            state().unswipedBatchNpcIds = cards;
            state().generatedNpcsCount = kBatchSize;
            CrushController::get().updateCrushAppearTimestamp(now);
            UIGameState::get().trendingProfilesTutorialShown = true;
        });
    }

    /// Changes parameters of a section, or with an empty name those at the top, until the next restart.
    static SamplePlayer::Change tuned(std::string section, engine::ValueMap changes) {
        return [=] {
            engine::ValueMap& all = Parameters::get().parameterMaps["parameters"];
            engine::ValueMap& target = section.empty() ? all : all[section].asValueMap();
            for (const auto& [key, value] : changes) target[key] = value;
            controller().importParameters();
            CrushController::get().importParameters();
            AutoUnmatchController::get().importParameters();
            TrendingProfilesController::get().importParameters();
        };
    }

    static MatchState& state() { return MatchState::get(); }
    static MatchController& controller() { return MatchController::get(); }
    static const MatchState::Batch& deck() { return state().unswipedBatchNpcIds; }
    static bool isMatched(int npcId) { return ActiveNPCsState::get().isNPCMatched(npcId); }

    /// Taps, and lets whatever that starts come to rest.
    void press(std::string_view target) {
        player.tap(target);
        player.wait(2);
    }
    void pass() { press("swipeLeftBtn"); }
    void like() { press("swipeRightBtn"); }

    static constexpr int kBatchSize = 5;
    static constexpr double kFirstCooldown = 120;
    static constexpr double kDay = 86400;
};

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/WaveManager.h"
#include "combat/WaveRunHooks.h"
#include "content/ContentManager.h"
#include "core/InGameHooks.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "modifiers/Challenge.h"
#include "modifiers/ChallengeManager.h"
#include "modifiers/Guild.h"
#include "modifiers/ModifierRunHooks.h"
#include "platform/Scene.h"

namespace challenge_test {

struct RerollCostScreen : InGameScreenHooks {
    void UpdateRerollCost() override { ++m_RerollCostUpdates; }
    int m_RerollCostUpdates = 0;
};

// A run as far as challenges reach into it: the island and lanes of a combat test, a guild clone
// of 10 lives (at most 10), 2 coins and 1 bridge worn by the run's manager, the challenges and the
// waves answering through their own hooks, and a manager whose lists a test fills.
class ChallengeTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        RunServices& services = RunServices::Get();
        services.m_Modifiers = std::make_shared<ModifierRunHooks>();
        services.m_Waves = std::make_shared<WaveRunHooks>();
        services.SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"), &m_Screen);
        ChallengeManager::SetTemplate(std::make_unique<ChallengeManager>());
        m_GuildTemplate.m_StartLives = 10;
        m_GuildTemplate.m_StartLivesMax = 10;
        m_GuildTemplate.m_StartCoins = 2;
        m_GuildTemplate.m_StartBridges = 1;
        CloneGuild();
    }
    void TearDown() override {
        // The catalogue may draw the daily pair from the authored manager's pool: not any more.
        ContentManager::Instance().m_RunContext.m_DailyModeModifierChallengeTemplates = nullptr;
        ChallengeManager::SetTemplate(std::make_unique<ChallengeManager>());
        CombatTest::TearDown();
    }

    Challenge& ChallengeTemplate(Challenge::Class a_Class, const std::string& a_Name = "Challenge",
                                 Challenge::Type a_Type = Challenge::Type::Negative) {
        Challenge& challenge = m_Challenges.emplace_back(a_Name);
        challenge.m_Class = a_Class;
        challenge.m_Type = a_Type;
        return challenge;
    }
    static Challenge& Create(const Challenge& a_Template, bool a_FromSaveState = false) {
        return *Manager().CreateChallenge(a_Template, a_FromSaveState);
    }
    // A fresh clone of the guild for the run, as a run start (new or restored) makes one.
    Guild& CloneGuild() {
        GameManager& game = GameManager::Instance();
        platform::Scene::Get().Destroy(game.m_Guild.Get());
        game.m_Guild = &platform::Scene::Get().Clone(m_GuildTemplate, &game);
        return *game.m_Guild;
    }
    static Guild& RunGuild() { return *GameManager::Instance().GetGuild(); }
    static ChallengeManager& Manager() { return ChallengeManager::Instance(); }
    static Stats& RunStats() { return StatsManager::Instance().m_Stats; }
    static std::vector<std::string> Names(const std::vector<Challenge*>& a_Challenges) {
        std::vector<std::string> names;
        for (const Challenge* challenge : a_Challenges) {
            names.push_back(challenge->GetName());
        }
        return names;
    }

    Guild m_GuildTemplate{"Guild"};
    RerollCostScreen m_Screen;

private:
    std::deque<Challenge> m_Challenges;
};

}  // namespace challenge_test

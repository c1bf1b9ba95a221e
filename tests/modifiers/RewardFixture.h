/*
 * Gives the reward tests a run to act in without a real screen, input or modifier manager. The
 * recording structs take the calls rewards make and only store them, so a test can compare what
 * was asked for. The fixture installs them in RunServices on top of the grid set-up, then hands
 * out reward templates, clones of them and rarity descriptions. Coins, stats and the rarity list
 * live in singletons, which the fixture's helpers write and read directly.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "content/DescriptionRarity.h"
#include "core/InGameHooks.h"
#include "core/ResourceManager.h"
#include "core/RunHooks.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridFixture.h"
#include "modifiers/Reward.h"
#include "modifiers/RewardFactory.h"
#include "platform/Scene.h"

namespace reward_test {

// What the rewards ask of the screen, the input and the managers still to come.
struct RecordingScreen : InGameScreenHooks {
    void ShowFloatingMessage(const std::string& a_Text) override { m_Messages.push_back(a_Text); }
    void RefreshHand() override { ++m_HandRefreshes; }
    void UpdateRerollCost() override { ++m_RerollCostUpdates; }
    // Only the latest pointer is kept, so a test sees which reward is being placed, not how often
    // that was set.
    void SetCurrentlyPlacingReward(Reward* a_Reward) override { m_PlacingReward = a_Reward; }

    std::vector<std::string> m_Messages;
    int m_HandRefreshes = 0;
    int m_RerollCostUpdates = 0;
    Reward* m_PlacingReward = nullptr;
};

// The cell is plain data: a test sets m_Centre before it collects a tile group, and the group's
// origin is read from here.
struct CentredInput : GameInputHooks {
    GridPosition GetViewCentreCell() const override { return m_Centre; }
    GridPosition m_Centre;
};

struct RecordingModifiers : RunModifierHooks {
    // Stores the template's address rather than a copy, so tests can check identity; the template
    // has to outlive the check.
    void EquipAbility(const Ability& a_Template) override { m_Abilities.push_back(&a_Template); }
    void OnAchievementsTileSkipped() override { m_TilesSkipped += 1; }
    std::vector<const Ability*> m_Abilities;
    int m_TilesSkipped = 0;
};

struct RecordingGridHooks : RunGridHooks {
    void CreateBlueprint(const Blueprint& a_Template) override {
        m_Blueprints.push_back(&a_Template);
    }
    std::vector<const Blueprint*> m_Blueprints;
};

// A grid per test with the run's hooks recorded and rarity costs to price by.
class RewardTest : public GridTest {
protected:
    // The base set-up comes first, and the hooks are in place before a test can collect anything.
    // Three hooks are handed over as shared pointers, the screen as the address of a member next
    // to a scene object.
    void SetUp() override {
        GridTest::SetUp();
        RunServices& services = RunServices::Get();
        services.m_Modifiers = m_Modifiers;
        services.m_Grid = m_GridHooks;
        services.m_Input = m_Input;
        services.SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"), &m_Screen);
        // Rewards are collected in a run: the manager that answers their requests.
        GameManager::Instance();
    }

    // Returns a reference the test goes on filling in. The deque keeps earlier references valid
    // when a second template is added, which a vector would not.
    Reward& RewardTemplate(Reward::Class a_Class, const std::string& a_Name = "Reward") {
        Reward& reward = m_RewardTemplates.emplace_back(a_Name);
        reward.m_Class = a_Class;
        return reward;
    }
    // Set the template's fields before this call: the class picks the type that is built, and some
    // types choose their tile group while being cloned.
    Reward& Clone(const Reward& a_Template) { return CreateReward(a_Template); }

    // Appends and never replaces, so the order of calls counts: a rarity without a description is
    // priced by the first one added. The chance matters to tests that draw a rarity; 0 keeps a
    // rarity out of the draw.
    void SetRarityCost(Rarity a_Rarity, int a_Cost, float a_Chance = 1.0f) {
        DescriptionRarity& rarity = m_Rarities.emplace_back("Rarity");
        rarity.m_Rarity = a_Rarity;
        rarity.m_Cost = a_Cost;
        rarity.m_Chance = a_Chance;
        ContentManager::Instance().m_Rarities.push_back(&rarity);
    }

    static int Coins() { return ResourceManager::Instance().GetResource(Resource::Coins); }
    static void SetCoins(int a_Coins) {
        ResourceManager::Instance().SetResource(Resource::Coins, a_Coins);
    }
    static Stats& RunStats() { return StatsManager::Instance().m_Stats; }

    RecordingScreen m_Screen;
    std::shared_ptr<CentredInput> m_Input = std::make_shared<CentredInput>();
    std::shared_ptr<RecordingModifiers> m_Modifiers = std::make_shared<RecordingModifiers>();
    std::shared_ptr<RecordingGridHooks> m_GridHooks = std::make_shared<RecordingGridHooks>();

private:
    std::deque<Reward> m_RewardTemplates;
    std::deque<DescriptionRarity> m_Rarities;
};

}  // namespace reward_test

/*
 * Gives the persistence tests a common starting point: the engine is reset, the clock stands at
 * 9:00 on 14 March 2025, and file writes are counted through the file system's failure hook. Tests
 * reach the managers through static accessors and fill the content manager's template lists by
 * hand. Nothing here calls OnCreated before a test begins, so a derived fixture or the test does
 * it, after putting in place the stored data and catalogue it wants seen.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/Campaign.h"
#include "content/ContentManager.h"
#include "generation/GenerationManager.h"
#include "modifiers/Guild.h"
#include "persistence/InventoryManager.h"
#include "persistence/Ticks.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace persistence_test {

using namespace std::chrono;

// A fresh data folder, a fixed clock, an empty catalogue and a count of file writes.
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetEngine();
        SetTime(sys_days{2025y / March / 14} + 9h);
        platform::FileSystem::SetFailureHook([this](platform::FileSystem::WriteStep a_Step) {
            // Counting the Replace step alone makes a write of several steps count once. The hook
            // returns false, so no step is made to fail.
            m_Writes += a_Step == platform::FileSystem::WriteStep::Replace ? 1 : 0;
            return false;
        });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is.
        platform::FileSystem::SetFailureHook({});
        platform::WallClock::Set({});
        platform::ResetEngine();
    }

    static void SetTime(system_clock::time_point a_Time) {
        // The time is captured by value, so the clock stands still until the next SetTime.
        platform::WallClock::Set([a_Time]() { return a_Time; });
    }

    static InventoryManager& Inventory() { return InventoryManager::Instance(); }
    // A new process: the manager made again from its template and started up.
    static InventoryManager& Restart() {
        // Take the reference returned below, or ask Inventory() again, rather than using one from
        // before this call.
        InventoryManager::DestroyInstance();
        InventoryManager& inventory = InventoryManager::Instance();
        inventory.OnCreated();
        return inventory;
    }

    static ContentManager& Content() { return ContentManager::Instance(); }
    static void AddGuild(Guild::Type a_Type, bool a_Selectable = true) {
        auto guild = std::make_unique<Guild>("Guild");
        guild->m_GuildType = a_Type;
        guild->m_CanBeSelectedByPlayer = a_Selectable;
        // Own takes over the object; the list holds a plain pointer to it.
        Content().m_GuildTemplates.push_back(&Content().Own(std::move(guild)));
    }
    static void AddCampaign(Campaign::Type a_Type, int a_NumWaves) {
        auto campaign = std::make_unique<Campaign>("Campaign");
        campaign->m_Type = a_Type;
        campaign->m_NumWaves = a_NumWaves;
        Content().m_CampaignTemplates.push_back(&Content().Own(std::move(campaign)));
    }
    // The guilds in the order each opens the next, the students on their own.
    static void AddGuilds() {
        for (Guild::Type type :
             {Guild::Type::Founders, Guild::Type::Architects, Guild::Type::Cannoneers,
              Guild::Type::Merchants, Guild::Type::Pathfinders, Guild::Type::Students}) {
            AddGuild(type, type != Guild::Type::Students);
        }
    }
    static void AddCampaigns() {
        AddCampaign(Campaign::Type::Archery, 40);
        AddCampaign(Campaign::Type::Arboretum, 40);
        AddCampaign(Campaign::Type::BurningEmbers, 40);
        // 25 waves against 40 elsewhere, so completion and totals must use each campaign's own
        // count.
        AddCampaign(Campaign::Type::TrainingGrounds, 25);
    }

    std::string ReadFile(std::string_view a_Name) const {
        // The fallback text tells an unreadable file from an empty one, which gives an empty
        // string.
        return platform::FileSystem::ReadFile(m_Folder.GetFilePath(a_Name)).value_or("<missing>");
    }

    platform::ScopedDataFolder m_Folder;
    platform::ScopedLogCapture m_Log;
    // A start without stored files writes too, so tests that count from zero reset this after
    // OnCreated.
    int m_Writes = 0;
};

}  // namespace persistence_test

/*
 * Checks what each guild type does when a turn starts. Guilds come from the factory, and their
 * turns are raised through the modifier hooks after the wave has been written to the resource
 * manager. The effects are read back from three places: the resources, the messages on the screen,
 * and grid hooks that record the blueprints and pickups asked for. Those hooks also answer the
 * guild's questions about what is already there, so a test can steer a perk by changing their
 * counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/InGameHooks.h"
#include "core/ResourceManager.h"
#include "core/RunHooks.h"
#include "core/RunServices.h"
#include "generation/GenerationManager.h"
#include "grid/Blueprint.h"
#include "grid/GridFixture.h"
#include "grid/Pickup.h"
#include "modifiers/Guild.h"
#include "modifiers/GuildFactory.h"
#include "modifiers/ModifierRunHooks.h"
#include "platform/Scene.h"

namespace {

using Type = Guild::Type;

// The blueprints and pickups the guilds ask the island for; the island answers with what they
// made, and with what a test says lies there already.
struct GuildGridHooks : RunGridHooks {
    // The list is a history of what was made, while the open count is what a guild is told. They
    // are kept apart so that a test can lower the count, as if a blueprint had been built, without
    // losing the history.
    void CreateBlueprint(const Blueprint& a_Template) override {
        m_Blueprints.push_back(a_Template.GetName());
        ++m_OpenBlueprints;
    }
    int GetNumBlueprints() const override { return m_OpenBlueprints; }
    void CreatePickup(const Pickup& a_Template, GridPosition a_Cell) override {
        m_Pickups.emplace_back(a_Template.GetName(), a_Cell);
    }
    // Counts both the pickups laid by a test and those made by a guild. Nothing here removes one,
    // so the number falls only when the hooks are reset.
    int GetNumPickupsNamed(const std::string& a_Name) const override {
        return static_cast<int>(
            std::count_if(m_Pickups.begin(), m_Pickups.end(),
                          [&a_Name](const auto& a_Pickup) { return a_Pickup.first == a_Name; }));
    }
    // Laid before the test: a_Count pickups named a_Name.
    void Lay(const std::string& a_Name, int a_Count) {
        for (int i = 0; i < a_Count; ++i) {
            // Each pickup gets its own cell: three of them lie at x 100, 101 and 102.
            m_Pickups.emplace_back(a_Name, GridPosition{100 + i, 100});
        }
    }

    std::vector<std::string> m_Blueprints;
    int m_OpenBlueprints = 0;
    std::vector<std::pair<std::string, GridPosition>> m_Pickups;
};

struct MessageScreen : InGameScreenHooks {
    void ShowFloatingMessage(const std::string& a_Text) override { m_Messages.push_back(a_Text); }
    std::vector<std::string> m_Messages;
};

// A guild made as the run makes it, on an island of free cells, and its turn starts raised as
// the turn loop raises them.
class GuildTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RunServices& services = RunServices::Get();
        // The services share this very object. Tests therefore clear it by assigning to what the
        // pointer holds; pointing m_GridHooks at a new object would leave the guilds talking to
        // the old one.
        services.m_Grid = m_GridHooks;
        services.SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"), &m_Screen);
        GenerationManager::Instance().SetSeed(1);
        Build({"...", "...", "..."});
        // The maximum is far above the 5 lives, so a life regained is not lost to the limit.
        Set(Resource::MaxLives, 99);
        Set(Resource::Lives, 5);
    }

    std::unique_ptr<Guild> Make(Type a_Type) {
        Guild record("Guild");
        record.m_GuildType = a_Type;
        // Every type is given both templates, so a guild that makes no blueprint or coin does so
        // because of its type and not for want of a template.
        record.m_EngineersBlueprint = &m_Blueprint;
        record.m_CoinPickupTemplate = &m_Coin;
        return MakeGuildOfType(record);
    }
    void BeginTurn(Guild& a_Guild, int a_Wave) {
        // The hook is told only whether this is the first turn, so the wave number must be in the
        // resources before it is called. Wave 0 is the first turn.
        Set(Resource::Wave, a_Wave);
        m_Hooks.OnGuildBeginTurn(a_Guild, a_Wave == 0);
    }
    // The waves, of the turn starts 0..a_LastWave, at which a_Resource grew.
    std::vector<int> WavesThatPaid(Guild& a_Guild, Resource a_Resource, int a_LastWave) {
        std::vector<int> waves;
        for (int wave = 0; wave <= a_LastWave; ++wave) {
            // Read anew on each turn, so only growth during that one turn start counts. The last
            // wave is included: 31 means 32 turn starts.
            const int before = Amount(a_Resource);
            BeginTurn(a_Guild, wave);
            if (Amount(a_Resource) > before) {
                waves.push_back(wave);
            }
        }
        return waves;
    }
    static int Amount(Resource a_Resource) {
        return ResourceManager::Instance().GetResource(a_Resource);
    }
    static void Set(Resource a_Resource, int a_Amount) {
        ResourceManager::Instance().SetResource(a_Resource, a_Amount);
    }

    Blueprint m_Blueprint{"Engineers Draft"};
    Pickup m_Coin{"Merchant Coin"};
    ModifierRunHooks m_Hooks;
    MessageScreen m_Screen;
    std::shared_ptr<GuildGridHooks> m_GridHooks = std::make_shared<GuildGridHooks>();
};

// The zeros matter as much as the ones, since they show that no type pays out another's perk. The
// last four types do nothing at the start of a turn.
TEST_F(GuildTest, EachGuildTypePlaysItsOwnPerkAndNoOther) {
    struct Case {
        Type m_Type;
        int m_Lives;
        int m_Bridges;
        int m_Blueprints;
        int m_Coins;
    };
    // Wave 10, not the first turn: when the Founders pay too.
    const Case cases[] = {
        {Type::Founders, 1, 0, 0, 0},    {Type::Architects, 0, 1, 0, 0},
        {Type::Merchants, 0, 0, 0, 1},   {Type::Engineers, 0, 0, 1, 0},
        {Type::Carpenters, 0, 0, 0, 0},  {Type::Cannoneers, 0, 0, 0, 0},
        {Type::Pathfinders, 0, 0, 0, 0}, {Type::Students, 0, 0, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.m_Type));
        *m_GridHooks = {};
        // Lives and bridges carry over from one type to the next, so they are compared as
        // differences, whereas the grid hooks are emptied for each case.
        const int lives = Amount(Resource::Lives);
        const int bridges = Amount(Resource::Bridges);
        const std::unique_ptr<Guild> guild = Make(test.m_Type);
        EXPECT_EQ(guild->m_GuildType, test.m_Type);
        BeginTurn(*guild, 10);
        EXPECT_EQ(Amount(Resource::Lives) - lives, test.m_Lives);
        EXPECT_EQ(Amount(Resource::Bridges) - bridges, test.m_Bridges);
        EXPECT_EQ(static_cast<int>(m_GridHooks->m_Blueprints.size()), test.m_Blueprints);
        EXPECT_EQ(static_cast<int>(m_GridHooks->m_Pickups.size()), test.m_Coins);
    }
}

TEST_F(GuildTest, FoundersRegainALifeAtEveryTenthWaveAndArchitectsABridgeAtEveryTurnButTheFirst) {
    const std::unique_ptr<Guild> founders = Make(Type::Founders);
    // Wave 0 is a multiple of ten as well but pays nothing, because it is the first turn. Each of
    // the three payments shows one message.
    EXPECT_EQ(WavesThatPaid(*founders, Resource::Lives, 31), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(m_Screen.m_Messages.size(), 3u);

    std::vector<int> everyTurnButTheFirst;
    for (int wave = 1; wave <= 31; ++wave) {
        everyTurnButTheFirst.push_back(wave);
    }
    const std::unique_ptr<Guild> architects = Make(Type::Architects);
    EXPECT_EQ(WavesThatPaid(*architects, Resource::Bridges, 31), everyTurnButTheFirst);
}

TEST_F(GuildTest, EngineersMakeTheirBlueprintWheneverNoneIsOpen) {
    struct Turn {
        const char* m_Name;
        // Set before the turn starts: the player built or sold the blueprint.
        int m_OpenBlueprints;
        bool m_Made;
    };
    const Turn turns[] = {
        {"the first turn", 0, true},
        {"the blueprint still open", 1, false},
        {"two open, one of them a reward's", 2, false},
        {"the last one completed", 0, true},
    };
    // One guild plays all four turns, so a perk that worked only once would fail on the last of
    // them.
    const std::unique_ptr<Guild> engineers = Make(Type::Engineers);
    int wave = 0;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.m_Name);
        // This overwrites the count that CreateBlueprint raised on an earlier turn. The first turn
        // leaves one open; setting 0 before the fourth stands for its completion.
        m_GridHooks->m_OpenBlueprints = turn.m_OpenBlueprints;
        const std::size_t before = m_GridHooks->m_Blueprints.size();
        BeginTurn(*engineers, wave++);
        EXPECT_EQ(m_GridHooks->m_Blueprints.size() - before, turn.m_Made ? 1u : 0u);
    }
    EXPECT_EQ(m_GridHooks->m_Blueprints.back(), "Engineers Draft");

    // This record has no blueprint template. Even with none open, the guild must then make nothing
    // instead of following a null pointer.
    Guild withoutBlueprint("Guild");
    withoutBlueprint.m_GuildType = Type::Engineers;
    m_GridHooks->m_OpenBlueprints = 0;
    const std::size_t before = m_GridHooks->m_Blueprints.size();
    // The guild is a temporary that lives until the end of this statement, long enough for the
    // turn start.
    BeginTurn(*MakeGuildOfType(withoutBlueprint), 3);
    EXPECT_EQ(m_GridHooks->m_Blueprints.size(), before);
}

TEST_F(GuildTest, MerchantsLayACoinOnAFreeCellWhileFewerThanTenLie) {
    struct Case {
        const char* m_Name;
        int m_CoinsLying;
        int m_OtherPickupsLying;
        std::vector<std::string_view> m_Island;
        int m_Wave;
        bool m_Laid;
    };
    const Case cases[] = {
        {"none lying, on the first turn", 0, 0, {"..", ".."}, 0, true},
        {"nine lying", 9, 0, {"..", ".."}, 4, true},
        {"ten lying", 10, 0, {"..", ".."}, 4, false},
        {"nine coins among other pickups", 9, 5, {"..", ".."}, 4, true},
        {"no free cell", 0, 0, {"BB", "BB"}, 4, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        *m_GridHooks = {};
        m_GridHooks->Lay("Merchant Coin", test.m_CoinsLying);
        // Only pickups with the coin's name count towards the limit of ten: nine coins and five
        // treasures make 14 pickups, and a coin is still laid.
        m_GridHooks->Lay("Treasure", test.m_OtherPickupsLying);
        // The island from SetUp has free cells, which would spoil the case without any, so the
        // grid is emptied before the new rows are built.
        Grid().Reset();
        BuildRows(test.m_Island);
        const std::size_t before = m_GridHooks->m_Pickups.size();
        BeginTurn(*Make(Type::Merchants), test.m_Wave);
        // Stops the test on a mismatch, because back() below must not be called on an empty list.
        ASSERT_EQ(m_GridHooks->m_Pickups.size() - before, test.m_Laid ? 1u : 0u);
        if (test.m_Laid) {
            const auto& [name, cell] = m_GridHooks->m_Pickups.back();
            EXPECT_EQ(name, "Merchant Coin");
            // The hooks only noted the coin and put nothing on the grid, so the chosen cell still
            // reads as free.
            EXPECT_TRUE(Grid().IsPositionFreeAndOnGround(cell, true, true));
        }
    }
}

}  // namespace

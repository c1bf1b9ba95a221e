/*
 * Checks the resource rules by changing an amount and then comparing three things: the amounts
 * held, the log a listener kept of the hooks raised, and the score counters. Hooks travel from
 * ResourceManager through the registered ResourceListener objects to m_Recorder, which also
 * answers the request for a run score with m_Score. StartRun gives a test a fresh run and an empty
 * log, so the expected events begin with the change under test. A table of cases covers
 * AddResource; the later tests cover setting, resetting, changes made inside a hook, and
 * registration.
 */
#include "core/ResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/ResourceRecorder.h"
#include "core/ResourceStack.h"
#include "core/StatsManager.h"
#include "modifiers/Guild.h"
#include "platform/Engine.h"
#include "platform/EngineTest.h"
#include "platform/Localisation.h"

namespace {

// Expected texts are looked up at run time, so the cases name keys and do not fix the wording.
std::string Text(const char* a_Table, const char* a_Key) {
    return platform::Localisation::Get().GetString(a_Table, a_Key);
}

std::string UiText(const char* a_Key) {
    return Text("UI", a_Key);
}

// A run started with a guild of the given type and its constructor start values: coins 2,
// lives 10 of 10, bridges 1, no bombs, base income 1, income cap 4, mana 0 of 5.
class ResourceManagerTest : public EngineTest {
protected:
    // The recorder registers before StartRun resets the engine, and its registration outlives that
    // reset: the tests receive events without registering again. m_Score is later refilled in
    // place, so the pointer set here stays valid for the whole test.
    void SetUp() override {
        EngineTest::SetUp();
        m_Recorder.m_Score = &m_Score;
        m_Recorder.StartListeningToResources();
        StartRun(Guild::Type::Founders);
    }

    // The engine is reset first, so that Manager() is then asked for the manager of the new run.
    // The log is cleared last, so that nothing raised by the start is left in it.
    void StartRun(Guild::Type a_GuildType) {
        platform::ResetEngine();
        m_Score = Score{};
        Guild guild;
        guild.m_GuildType = a_GuildType;
        Manager().AddStartingResources(guild);
        m_Recorder.Clear();
    }

    // Fetched on each call and not stored, since a reference kept across the ResetEngine in
    // StartRun could point at a manager that is gone.
    static ResourceManager& Manager() { return ResourceManager::Instance(); }

    // Declared before m_Recorder and so destroyed after it, which keeps the recorder's pointer
    // valid for its whole life.
    Score m_Score;
    ResourceRecorder m_Recorder;
};

// The counters a resource change feeds.
struct ScoreCounters {
    int m_CoinsGained = 0;
    int m_CoinsSpent = 0;
    int m_LivesGained = 0;
    int m_LivesLost = 0;
    int m_WaveReached = 0;

    // Compares member by member, so a case that expects one counter also demands that the others
    // stay at 0.
    friend bool operator==(const ScoreCounters&, const ScoreCounters&) = default;
};

// The values fill ScoreCounters by position, so this list must keep the order of its members: two
// swapped ints would compile and compare the wrong counters.
ScoreCounters CountersOf(const Score& a_Score) {
    return {a_Score.m_CoinsGained, a_Score.m_CoinsSpent, a_Score.m_LivesGained, a_Score.m_LivesLost,
            a_Score.m_WaveReached};
}

// One change and what must hold afterwards. Designated initialisers need the fields in this order,
// and a field left out keeps its default, so a case without m_Events demands that no hook was
// logged. m_After is weaker: it checks just the resources it lists.
struct AddCase {
    const char* m_Name;
    Guild::Type m_Guild = Guild::Type::Founders;
    // Written with SetResource, which applies no cap to the amount, so a case can start right at a
    // limit or past it.
    std::vector<ResourceStack> m_Before{};
    // Above 0, a loss of lives is dropped without a hook or a score; gains still go through.
    int m_InvincibleForWaves = 0;
    ResourceStack m_Add{};
    // Passed as the last argument of AddResource. With false a loss of lives still sounds and
    // raises OnLivesLost and OnResourceLost, but m_LivesLost stays at 0.
    bool m_LifeLostScore = false;
    std::vector<ResourceStack> m_After{};
    std::vector<std::string> m_Events{};
    // Floating texts are kept apart from m_Events, so their place among the other hooks is not
    // checked.
    std::vector<std::string> m_Messages{};
    ScoreCounters m_Score{};
};

// Income follows the coins as 1 + coins / 10, held to MaxIncome. At 29 coins it is 1 + 2 = 3; one
// more coin makes 30 and 1 + 3 = 4, the cap, which raises the income prompt. At 95 coins the
// formula gives 10, cut to 4 both before and after the gain, so that case expects no prompt.
TEST_F(ResourceManagerTest, AddResourceAppliesTheRulesOfEachResource) {
    using R = Resource;
    // The two hooks that close an ordinary change, in this order. A gain that Cannoneers turn into
    // bombs expects them the other way round, so those cases spell out their own list.
    const std::vector<std::string> kChanged = {"resources", "display"};
    // Scores and hooks carry the requested amount, not the part that fitted: 95 + 10 coins stop at
    // 99 yet count 10 gained, and 3 - 5 coins stop at 0 yet report a loss of -5 and 5 spent. Mana
    // past its cap logs the pair that SetResource raises, then the closing pair: 4 + 2 = 6 goes
    // back to 5 with "display", "reroll", "resources", "display".
    const std::vector<AddCase> cases = {
        {.m_Name = "a coin lifts the income to its cap",
         .m_Before = {{R::Coins, 29}},
         .m_Add = {R::Coins, 1},
         .m_After = {{R::Coins, 30}, {R::Income, 4}},
         .m_Events = {"sound coin gained", "resources", "display"},
         .m_Messages = {UiText("UI_Prompt_IncomeIncreased")},
         .m_Score = {.m_CoinsGained = 1}},
        {.m_Name = "spending lowers the income",
         .m_Before = {{R::Coins, 30}},
         .m_Add = {R::Coins, -11},
         .m_After = {{R::Coins, 19}, {R::Income, 2}},
         .m_Events = {"sound coin lost", Lost(R::Coins, -11), "resources", "display"},
         .m_Messages = {UiText("UI_Prompt_IncomeDecreased")},
         .m_Score = {.m_CoinsSpent = 11}},
        {.m_Name = "coins stop at 99 but the gain counts whole",
         .m_Before = {{R::Coins, 95}},
         .m_Add = {R::Coins, 10},
         .m_After = {{R::Coins, 99}, {R::Income, 4}},
         .m_Events = {"sound coin gained", "resources", "display"},
         .m_Score = {.m_CoinsGained = 10}},
        {.m_Name = "zero coins count as spending",
         .m_Before = {{R::Coins, 5}},
         .m_Add = {R::Coins, 0},
         .m_After = {{R::Coins, 5}},
         .m_Events = {"sound coin lost", "resources", "display"}},
        {.m_Name = "coins never go below 0",
         .m_Before = {{R::Coins, 3}},
         .m_Add = {R::Coins, -5},
         .m_After = {{R::Coins, 0}, {R::Income, 1}},
         .m_Events = {"sound coin lost", Lost(R::Coins, -5), "resources", "display"},
         .m_Score = {.m_CoinsSpent = 5}},
        {.m_Name = "the last lives lost to an enemy end the run",
         .m_Before = {{R::Lives, 2}},
         .m_Add = {R::Lives, -3},
         .m_LifeLostScore = true,
         .m_After = {{R::Lives, 0}},
         .m_Events = {"sound life lost", "lives lost -3", "game over", Lost(R::Lives, -3),
                      "resources", "display"},
         .m_Score = {.m_LivesLost = 3}},
        {.m_Name = "a life paid as a cost is not scored as lost",
         .m_Before = {{R::Lives, 5}},
         .m_Add = {R::Lives, -1},
         .m_After = {{R::Lives, 4}},
         .m_Events = {"sound life lost", "lives lost -1", Lost(R::Lives, -1), "resources",
                      "display"}},
        {.m_Name = "lives stop at their cap but the gain counts",
         .m_Add = {R::Lives, 1},
         .m_After = {{R::Lives, 10}},
         .m_Events = {"sound life gained", "resources", "display"},
         .m_Messages = {UiText("UI_Error_MaxLivesReached")},
         .m_Score = {.m_LivesGained = 1}},
        {.m_Name = "an invincible run ignores a loss of lives entirely",
         .m_Before = {{R::Lives, 5}},
         .m_InvincibleForWaves = 1,
         .m_Add = {R::Lives, -2},
         .m_LifeLostScore = true,
         .m_After = {{R::Lives, 5}}},
        {.m_Name = "an invincible run still gains lives",
         .m_Before = {{R::Lives, 5}},
         .m_InvincibleForWaves = 1,
         .m_Add = {R::Lives, 1},
         .m_After = {{R::Lives, 6}},
         .m_Events = {"sound life gained", "resources", "display"},
         .m_Score = {.m_LivesGained = 1}},
        {.m_Name = "Cannoneers gain bombs instead of lives, past the cap",
         .m_Guild = Guild::Type::Cannoneers,
         .m_Before = {{R::Lives, 5}, {R::Bombs, 99}},
         .m_Add = {R::Lives, 2},
         .m_After = {{R::Lives, 5}, {R::Bombs, 101}},
         .m_Events = {"display", "resources"},
         .m_Messages = {Text("Campaigns", "Guild_Cannoneers_Prompt") +
                        ": <sprite=0>2 <sprite=9><sprite=8>2"}},
        {.m_Name = "Cannoneers gain bombs instead of bridges",
         .m_Guild = Guild::Type::Cannoneers,
         .m_Add = {R::Bridges, 3},
         .m_After = {{R::Bridges, 1}, {R::Bombs, 3}},
         .m_Events = {"display", "resources"},
         .m_Messages = {Text("Campaigns", "Guild_Cannoneers_Prompt") +
                        ": <sprite=3>3 <sprite=9><sprite=8>3"}},
        {.m_Name = "Cannoneers lose lives like anyone",
         .m_Guild = Guild::Type::Cannoneers,
         .m_Add = {R::Lives, -1},
         .m_After = {{R::Lives, 9}, {R::Bombs, 0}},
         .m_Events = {"sound life lost", "lives lost -1", Lost(R::Lives, -1), "resources",
                      "display"}},
        {.m_Name = "mana reaching its cap stays",
         .m_Before = {{R::Mana, 3}},
         .m_Add = {R::Mana, 2},
         .m_After = {{R::Mana, 5}},
         .m_Events = kChanged},
        {.m_Name = "mana past its cap is set back to it",
         .m_Before = {{R::Mana, 4}},
         .m_Add = {R::Mana, 2},
         .m_After = {{R::Mana, 5}},
         .m_Events = {"display", "reroll", "resources", "display"}},
        {.m_Name = "the wave counter goes past 99: endless runs play on",
         .m_Before = {{R::Wave, 99}},
         .m_Add = {R::Wave, 1},
         .m_After = {{R::Wave, 100}},
         .m_Events = kChanged,
         .m_Score = {.m_WaveReached = 1}},
        {.m_Name = "a bridge gained sounds",
         .m_Add = {R::Bridges, 1},
         .m_After = {{R::Bridges, 2}},
         .m_Events = {"sound bridge gained", "resources", "display"}},
        {.m_Name = "a bridge paid is told to the artifacts",
         .m_Add = {R::Bridges, -1},
         .m_After = {{R::Bridges, 0}},
         .m_Events = {Lost(R::Bridges, -1), "resources", "display"}},
        {.m_Name = "free skips change the skip cost",
         .m_Add = {R::FreeNextTiles, 1},
         .m_After = {{R::FreeNextTiles, 1}},
         .m_Events = {"reroll", "resources", "display"}},
        {.m_Name = "bombs stop at 99",
         .m_Before = {{R::Bombs, 98}},
         .m_Add = {R::Bombs, 5},
         .m_After = {{R::Bombs, 99}},
         .m_Events = kChanged},
        {.m_Name = "any gain ends at the cap",
         .m_Before = {{R::Bombs, 50}},
         .m_Add = {R::Bombs, std::numeric_limits<int>::max()},
         .m_After = {{R::Bombs, 99}},
         .m_Events = kChanged},
        {.m_Name = "the income cap never goes below 0",
         .m_Add = {R::MaxIncome, -9},
         .m_After = {{R::MaxIncome, 0}},
         .m_Events = {Lost(R::MaxIncome, -9), "resources", "display"}},
    };

    // Every case starts its own run, so the cases do not depend on their order. The one that adds
    // the largest int to 50 bombs must end at 99, although a plain int sum would overflow before a
    // cap could be applied.
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        StartRun(c.m_Guild);
        for (const ResourceStack& stack : c.m_Before) {
            Manager().SetResource(stack.m_Resource, stack.m_Amount);
        }
        // Set for every case, 0 included, so an invincible run does not carry over to the next
        // case.
        StatsManager::Instance().m_Stats.m_InvincibleForWaves = c.m_InvincibleForWaves;
        // The SetResource calls above raise hooks of their own, which would otherwise stand in
        // front of the expected events.
        m_Recorder.Clear();

        Manager().AddResource(c.m_Add.m_Resource, c.m_Add.m_Amount, true, c.m_LifeLostScore);

        for (const ResourceStack& stack : c.m_After) {
            EXPECT_EQ(Manager().GetResource(stack.m_Resource), stack.m_Amount)
                << "resource " << static_cast<int>(stack.m_Resource);
        }
        EXPECT_EQ(m_Recorder.m_Events, c.m_Events);
        EXPECT_EQ(m_Recorder.m_Messages, c.m_Messages);
        EXPECT_EQ(CountersOf(m_Score), c.m_Score);
    }
}

TEST_F(ResourceManagerTest, StartingResourcesComeFromTheGuild) {
    Guild guild;
    guild.m_StartCoins = 25;
    guild.m_StartLives = 7;
    guild.m_StartLivesMax = 12;
    guild.m_StartBridges = 2;
    guild.m_StartBombs = 3;
    guild.m_StartFreeNextTiles = 1;
    guild.m_BonusIncome = 3;
    // Left over from the run before.
    Manager().SetResource(Resource::Mana, 4);
    // No field set on this guild covers Mana or Wave, so these two leftovers show that the old run
    // is cleared: both must come back as 0.
    Manager().SetResource(Resource::Wave, 12);

    // Despite its name the call replaces amounts and does not add to them: coins end at 25, not at
    // the 2 from SetUp plus 25.
    Manager().AddStartingResources(guild);

    // With 25 coins and a default guild the income would be 1 + 2 = 3. The bonus of 3 lifts it
    // from there, and MaxIncome holds it at 4.
    const std::vector<ResourceStack> expected = {
        {Resource::Coins, 25},        {Resource::Lives, 7},   {Resource::Income, 4},
        {Resource::MaxLives, 12},     {Resource::Bridges, 2}, {Resource::Wave, 0},
        {Resource::Mana, 0},          {Resource::MaxMana, 5}, {Resource::MaxIncome, 4},
        {Resource::FreeNextTiles, 1}, {Resource::Bombs, 3}};
    for (const ResourceStack& stack : expected) {
        EXPECT_EQ(Manager().GetResource(stack.m_Resource), stack.m_Amount)
            << "resource " << static_cast<int>(stack.m_Resource);
    }
    EXPECT_EQ(Manager().m_BonusIncome, 3);
    EXPECT_EQ(CountersOf(m_Score), ScoreCounters{}) << "setting resources is not scored";
}

TEST_F(ResourceManagerTest, SetResourceTakesTheAmountAsGivenAndRederivesTheIncome) {
    // The starting cap of 4 would hide the derived value: 150 coins give 1 + 15 = 16, which fits
    // under 20.
    Manager().SetResource(Resource::MaxIncome, 20);
    Manager().SetResource(Resource::Coins, 150);
    EXPECT_EQ(Manager().GetResource(Resource::Coins), 150) << "no cap";
    EXPECT_EQ(Manager().GetResource(Resource::Income), 16);

    m_Recorder.Clear();
    // The written 2 is lost again, because the income is worked out afresh from the 150 coins. The
    // call still raises the display and reroll hooks, but no prompt.
    Manager().SetResource(Resource::Income, 2);
    EXPECT_EQ(Manager().GetResource(Resource::Income), 16) << "the income is always derived";
    EXPECT_EQ(m_Recorder.m_Events, (std::vector<std::string>{"display", "reroll"}));
    EXPECT_TRUE(m_Recorder.m_Messages.empty());
}

TEST_F(ResourceManagerTest, ResetEmptiesTheInventoryAndForgetsTheGuild) {
    // Cannoneers turn gained bridges into bombs, so a guild that survived the reset would show;
    // with Founders it would go unnoticed.
    StartRun(Guild::Type::Cannoneers);
    Manager().Reset();
    EXPECT_TRUE(Manager().m_Inventory.empty());
    EXPECT_EQ(Manager().GetResource(Resource::Lives), 0) << "no entry reads as 0";

    // With the guild forgotten the bridges stay bridges, counted from the missing entry: 0 + 2 =
    // 2. A guild still in force would leave 0 bridges and 2 bombs.
    Manager().AddResource(Resource::Bridges, 2, false, false);
    EXPECT_EQ(Manager().GetResource(Resource::Bridges), 2);
    EXPECT_EQ(Manager().GetResource(Resource::Bombs), 0);
}

// The first loss takes lives from 1 to 0 and ends the run; the second finds 0, stays there and
// raises no further game over. Both are scored, since the count follows the requested amount: 1 +
// 1 = 2.
TEST_F(ResourceManagerTest, OnlyTheFallToZeroLivesEndsTheRun) {
    Manager().SetResource(Resource::Lives, 1);
    Manager().AddResource(Resource::Lives, -1, true, true);
    Manager().AddResource(Resource::Lives, -1, true, true);
    EXPECT_EQ(std::count(m_Recorder.m_Events.begin(), m_Recorder.m_Events.end(), "game over"), 1);
    EXPECT_EQ(Manager().GetResource(Resource::Lives), 0);
    EXPECT_EQ(m_Score.m_LivesLost, 2);
}

// The third argument is false here. The table above shows that these three changes, a coin gain, a
// life loss and a bridge gain, do sound when it is true.
TEST_F(ResourceManagerTest, NoSoundsWhenTheCallerAsksForNone) {
    Manager().AddResource(Resource::Coins, 4, false, false);
    Manager().AddResource(Resource::Lives, -1, false, false);
    Manager().AddResource(Resource::Bridges, 1, false, false);
    for (const std::string& event : m_Recorder.m_Events) {
        // With a start position of 0, rfind can match just at the front of the string, so it
        // returns 0 for an event that begins with "sound" and npos otherwise.
        EXPECT_NE(event.rfind("sound", 0), 0u) << event;
    }
}

// The score comes from a listener's GetRunScore, and a null answer stands for no run. Amounts
// still change, 2 + 4 = 6 coins, while the counters stay at 0.
TEST_F(ResourceManagerTest, OutsideARunChangesAreNotScored) {
    m_Recorder.m_Score = nullptr;
    Manager().AddResource(Resource::Coins, 4, true, false);
    Manager().AddResource(Resource::Wave, 1, true, false);
    EXPECT_EQ(Manager().GetResource(Resource::Coins), 6);
    EXPECT_EQ(CountersOf(m_Score), ScoreCounters{});
}

// A relic that gives a life back whenever lives are lost.
class RefundingListener : public ResourceListener {
public:
    // The nested call is a gain, which raises no OnResourceLost, so the hook does not set itself
    // off again. Without the check, spent coins would hand out lives too.
    void OnResourceLost(Resource a_Resource, int /*a_Amount*/) override {
        if (a_Resource == Resource::Lives) {
            ResourceManager::Instance().AddResource(Resource::Lives, 1, false, false);
        }
    }
};

// 5 - 2 = 3, and the refund made inside the hook brings 4. If AddResource wrote back a total
// worked out before the hooks ran, the refund would be lost and 3 would remain.
TEST_F(ResourceManagerTest, AChangeMadeInsideAHookIsKept) {
    RefundingListener refund;
    refund.StartListeningToResources();
    Manager().SetResource(Resource::Lives, 5);
    Manager().AddResource(Resource::Lives, -2, true, true);
    EXPECT_EQ(Manager().GetResource(Resource::Lives), 4);
    EXPECT_EQ(m_Score.m_LivesLost, 2);
    EXPECT_EQ(m_Score.m_LivesGained, 1);
}

TEST_F(ResourceManagerTest, ListenersHearInRegistrationOrderAndCopiesStartDeaf) {
    ResourceRecorder second;
    second.StartListeningToResources();
    // Registering twice must not enter the listener twice, or it would hear each hook two times.
    second.StartListeningToResources();
    // The copy must be registered itself before it hears anything.
    const ResourceRecorder copy(second);
    EXPECT_FALSE(copy.IsListeningToResources()) << "a clone of a template is not wired";

    // Addresses are collected, not contents, so the two recorders can be told apart even when
    // their logs are equal.
    std::vector<const ResourceListener*> heard;
    ResourceListener::ForEach(
        [&heard](ResourceListener& a_Listener) { heard.push_back(&a_Listener); });
    EXPECT_EQ(heard, (std::vector<const ResourceListener*>{&m_Recorder, &second}))
        << "each listener once, in the order registered";

    // One stop undoes both start calls. The log of second is still empty here, so an entry found
    // afterwards would come from the coin added below.
    second.StopListeningToResources();
    Manager().AddResource(Resource::Coins, 1, false, false);
    EXPECT_TRUE(second.m_Events.empty());
}

TEST_F(ResourceManagerTest, IconsAndFormattedAmounts) {
    // Resources without an icon give an empty string, which leaves the bare number when an amount
    // is formatted.
    const std::vector<std::pair<Resource, std::string>> icons = {{Resource::Coins, "<sprite=1>"},
                                                                 {Resource::Lives, "<sprite=0>"},
                                                                 {Resource::Bridges, "<sprite=3>"},
                                                                 {Resource::Wave, "<sprite=2>"},
                                                                 {Resource::Mana, "<sprite=5>"},
                                                                 {Resource::Bombs, "<sprite=8>"},
                                                                 {Resource::Income, ""},
                                                                 {Resource::MaxLives, ""},
                                                                 {Resource::MaxMana, ""},
                                                                 {Resource::MaxIncome, ""},
                                                                 {Resource::FreeNextTiles, ""}};
    for (const auto& [resource, icon] : icons) {
        EXPECT_EQ(ResourceManager::GetResourceIconString(resource), icon)
            << "resource " << static_cast<int>(resource);
    }
    // 12 coins also fix the income checked below: 1 + 1 = 2.
    Manager().SetResource(Resource::Coins, 12);
    EXPECT_EQ(Manager().GetFormattedResouceString(Resource::Coins), "<sprite=1>12");
    EXPECT_EQ(Manager().GetFormattedResouceString(Resource::Income), "2");
}

}  // namespace

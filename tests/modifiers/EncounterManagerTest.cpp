/*
 * Checks which encounter a wave brings, how a run's encounters are set in advance, and how the one
 * being played lives and ends. The fixture fills the run context, the content manager's lists and
 * the manager's slot templates, so a schedule test only writes lines into the guild. Event
 * encounters are drawn from the generation manager's encounter stream; the tests compare the state
 * of that stream instead of expecting a certain template. The later tests create an encounter
 * through the run hooks or the manager and follow it and its header until both are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "generation/GenerationManager.h"
#include "modifiers/EncounterManager.h"
#include "modifiers/EncounterRunHooks.h"
#include "modifiers/Guild.h"
#include "platform/EngineTest.h"

namespace {

using Category = Encounter::Category;
using Lanes = DescriptionGameMode::Lanes;

// A run guild with a schedule, two event encounters to draw and the four slot templates.
class EncounterManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ContentManager& content = ContentManager::Instance();
        content.m_RunContext.m_Guild = &m_Guild;
        // The lane mode is asked for through this lambda at each call, so a test can change
        // m_Lanes halfway and the next lookup follows it.
        content.m_RunContext.m_GetLaneMode = [this] { return m_Lanes; };
        m_Storm.m_ChanceToAppear = 3.0f;
        // Both event encounters get a class that is built, so one made from them stays open until
        // the test completes it. The test with EncounterWildfire shows what happens otherwise.
        m_Fair.m_Class = m_Storm.m_Class = Encounter::Class::EncounterShopFromList;
        content.m_EncounterTemplates = {&m_Fair, &m_Storm};
        content.m_GenericEncounterTemplates = {&m_BonusCards, &m_BlackMarket, &m_NewPath, &m_Relic};
        EncounterManager& manager = Manager();
        manager.m_EncounterBonusCards = &m_BonusCards;
        manager.m_EncounterBlackMarket = &m_BlackMarket;
        manager.m_EncounterNewPath = &m_NewPath;
        manager.m_EncounterRelic = &m_Relic;
        // With a fixed seed a number of draws always leads to the same stream state, which is what
        // StreamAfterDraws relies on.
        Generation().SetSeed(7);
    }

    static EncounterManager& Manager() { return EncounterManager::Instance(); }
    static GenerationManager& Generation() { return GenerationManager::Instance(); }
    static platform::Random::State EncounterStream() {
        return Generation().m_GameState.m_EncounterState;
    }
    // The encounter stream after a_Draws event picks from the seed.
    static platform::Random::State StreamAfterDraws(int a_Draws) {
        // The whole generation state is copied and put back, so these trial draws leave no trace.
        // Call this before the code under test: both must start from the same state for the
        // comparison to count draws.
        const GenerationManager::GameState before = Generation().m_GameState;
        for (int i = 0; i < a_Draws; ++i) {
            Generation().GetEncounterTemplate();
        }
        const platform::Random::State after = EncounterStream();
        Generation().m_GameState = before;
        return after;
    }
    // Event has no entry because its template is drawn and not fixed. Wave, Treasure and None also
    // fall to the default, as they bring no encounter.
    const Encounter* SlotTemplate(Category a_Category) const {
        switch (a_Category) {
            case Category::BonusCards:
                return &m_BonusCards;
            case Category::Shop:
                return &m_BlackMarket;
            case Category::Newpath:
                return &m_NewPath;
            case Category::Relic:
                return &m_Relic;
            default:
                return nullptr;
        }
    }

    Guild m_Guild{"Founders"};
    Lanes m_Lanes = Lanes::Single;
    Encounter m_Fair{"Fair"};
    Encounter m_Storm{"Storm"};
    Encounter m_BonusCards{"Stockpile"};
    Encounter m_BlackMarket{"Black Market"};
    Encounter m_NewPath{"New Path"};
    Encounter m_Relic{"Relic"};
};

// ---- The schedule by wave ----

struct ScheduleCase {
    const char* m_Name;
    std::vector<EncounterDefinition> m_Schedule;
    int m_Wave;
    bool m_Loop;
    Category m_Expected;
};

class EncounterScheduleTest : public EncounterManagerTest,
                              public ::testing::WithParamInterface<ScheduleCase> {};

// The category and the template are looked up with the same arguments because they can differ in
// kind: a Wave line on wave 2 gives Category::Wave but a null encounter.
TEST_P(EncounterScheduleTest, FindsTheWavesLine) {
    const ScheduleCase& schedule = GetParam();
    m_Guild.m_EncountersSingleLane = schedule.m_Schedule;
    EXPECT_EQ(Manager().GetEncounterCategoryByWaveIndex(schedule.m_Wave, schedule.m_Loop),
              schedule.m_Expected);
    EXPECT_EQ(Manager().GetEncounterByWaveIndex(schedule.m_Wave, schedule.m_Loop),
              SlotTemplate(schedule.m_Expected));
}

// With the loop flag set, the wave is wrapped into a period of 40: 40 becomes 0, 41 becomes 1 and
// -1 becomes 39, where a bare % in C++ would leave -1. Without the flag the index must match
// exactly, so wave 40 does not find row 0. Of two lines with the same index, the first one counts.
const ScheduleCase kScheduleCases[] = {
    {"EndlessWave40UsesRow0",
     {{0, Category::Shop}, {1, Category::Relic}},
     40,
     true,
     Category::Shop},
    {"EndlessWave41UsesRow1",
     {{0, Category::Shop}, {1, Category::Relic}},
     41,
     true,
     Category::Relic},
    {"ANegativeWaveWrapsIntoThePeriod", {{39, Category::Newpath}}, -1, true, Category::Newpath},
    {"OutsideEndlessWave40MatchesOnlyRow40",
     {{0, Category::Shop}, {40, Category::Relic}},
     40,
     false,
     Category::Relic},
    {"OutsideEndlessWave40DoesNotWrap", {{0, Category::Shop}}, 40, false, Category::None},
    {"ADuplicateIndexCountsOnce",
     {{3, Category::Shop}, {3, Category::Relic}},
     3,
     false,
     Category::Shop},
    {"AWaveWithoutALineHasNone", {{3, Category::Shop}}, 2, false, Category::None},
    {"AWaveSlotBringsNoEncounter", {{2, Category::Wave}}, 2, false, Category::Wave},
    {"ATreasureSlotBringsNoEncounter", {{2, Category::Treasure}}, 2, false, Category::Treasure},
    {"AStockpileSlot", {{2, Category::BonusCards}}, 2, false, Category::BonusCards},
    {"ANewPathSlot", {{2, Category::Newpath}}, 2, false, Category::Newpath},
};

// The case name becomes part of the test's name, so each must be unique and made of letters,
// digits or underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Schedules, EncounterScheduleTest, ::testing::ValuesIn(kScheduleCases),
                         [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST_F(EncounterManagerTest, TheLaneModePicksTheSchedule) {
    m_Guild.m_EncountersSingleLane = {{1, Category::Shop}};
    m_Guild.m_EncountersMultiLane = {{1, Category::Relic}};
    EXPECT_EQ(Manager().GetEncounterByWaveIndex(1, false), &m_BlackMarket);
    // Nothing is reset between the two lookups: wave 1 moves from the shop to the relic only
    // because the mode is read anew.
    m_Lanes = Lanes::Multi;
    EXPECT_EQ(Manager().GetEncounterByWaveIndex(1, false), &m_Relic);
}

// Looking up an event slot is not a plain read. Each call takes a pick from the encounter stream,
// so a caller that asks twice for the same wave also shifts every later draw.
TEST_F(EncounterManagerTest, AnEventSlotDrawsAfreshOnEveryLookup) {
    m_Guild.m_EncountersSingleLane = {{1, Category::Event}};
    const platform::Random::State expected = StreamAfterDraws(2);
    EXPECT_NE(Manager().GetEncounterByWaveIndex(1, false), nullptr);
    EXPECT_NE(Manager().GetEncounterByWaveIndex(1, false), nullptr);
    EXPECT_EQ(EncounterStream(), expected);
}

// ---- Presets ----

TEST_F(EncounterManagerTest, PresetsAdvanceTheStreamOncePerEventLine) {
    m_Guild.m_EncountersSingleLane = {{0, Category::Event},
                                      {1, Category::Shop},
                                      {2, Category::Event},
                                      {3, Category::Wave},
                                      {4, Category::Treasure}};
    // Of the five lines only those of waves 0 and 2 are events, so two picks are expected; the
    // shop takes its fixed template without a draw.
    const platform::Random::State expected = StreamAfterDraws(2);
    Manager().CreateEncounterData(123);
    EXPECT_EQ(EncounterStream(), expected);
    std::vector<int> waves;
    for (const EncounterPreset& preset : Manager().m_EncounterPresets) {
        waves.push_back(preset.m_Wave);
        EXPECT_NE(preset.m_EncounterTemplate, nullptr);
    }
    // Waves 3 and 4 are missing because wave and treasure slots get no preset. The shop therefore
    // sits at index 1.
    EXPECT_EQ(waves, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Manager().m_EncounterPresets[1].m_EncounterTemplate, &m_BlackMarket);
}

// Presets that are already there keep CreateEncounterData from drawing, and Reset clears them so
// that the next run draws again.
TEST_F(EncounterManagerTest, RestoredPresetsAreNotDrawnAgainUntilTheRunEnds) {
    m_Guild.m_EncountersSingleLane = {{0, Category::Event}, {5, Category::Shop}};
    Manager().CreateEncounterData(1);
    std::vector<EncounterPreset::SaveData> saved;
    for (const EncounterPreset& preset : Manager().m_EncounterPresets) {
        saved.push_back(preset.GetSaveData());
    }
    Manager().Reset();

    // A resumed run: its stream comes back from the save, its presets from the run save.
    const platform::Random::State restored = EncounterStream();
    Manager().RestoreEncounterData(saved);
    Manager().CreateEncounterData(1);
    // A second draw for the event on wave 0 would have moved the stream past its restored state,
    // and later picks would no longer match those of the run that was saved.
    EXPECT_EQ(EncounterStream(), restored);
    ASSERT_EQ(Manager().m_EncounterPresets.size(), 2u);
    // Either event template may have been drawn, so the preset is compared with what was saved and
    // not with a named template.
    EXPECT_EQ(Manager().m_EncounterPresets[0].GetSaveData().m_EncounterTemplate,
              saved[0].m_EncounterTemplate);
    EXPECT_EQ(Manager().m_EncounterPresets[1].m_EncounterTemplate, &m_BlackMarket);
    EXPECT_EQ(Manager().m_EncounterPresets[1].m_Wave, 5);

    Manager().Reset();
    EXPECT_TRUE(Manager().m_EncounterPresets.empty());
    Manager().CreateEncounterData(1);
    // With the presets gone the event line is drawn once more, which shows as a changed stream.
    EXPECT_NE(EncounterStream(), restored);
}

// ---- The current encounter ----

TEST_F(EncounterManagerTest, TheTurnLoopWaitsForTheCurrentEncounterUntilItCompletes) {
    EncounterRunHooks hooks;
    m_Fair.m_EnableGridViewToggle = true;
    m_Fair.m_DarkenBackground = true;
    hooks.CreateEncounter(m_Fair);
    ASSERT_TRUE(hooks.HasCurrentEncounter());
    Encounter& encounter = *Manager().m_CurrentEncounter.Get();
    // The encounter played is a separate object with the template's name. Completing it further
    // down must leave m_Fair uncompleted, or the template would count as finished the next time it
    // is used.
    EXPECT_NE(&encounter, &m_Fair);
    EXPECT_EQ(encounter.GetName(), "Fair");
    EXPECT_FALSE(hooks.IsCurrentEncounterCompleted());
    EncounterHeader* header = Manager().m_Header.Get();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->m_DarkenBackground);

    // Switching the encounter off only hides its header. The header stays alive, so the pointer
    // taken above can still be read.
    hooks.SetCurrentEncounterActive(false);
    EXPECT_FALSE(header->m_IsShown);
    hooks.SetCurrentEncounterActive(true);
    EXPECT_TRUE(header->m_IsShown);

    encounter.OnCompleted();
    EXPECT_TRUE(hooks.IsCurrentEncounterCompleted());
    EXPECT_FALSE(m_Fair.m_IsCompleted);
    hooks.DestroyCurrentEncounter();
    EXPECT_FALSE(hooks.HasCurrentEncounter());
    EXPECT_FALSE(Manager().m_Header.IsAlive());
    // With no current encounter the question is answered with true, so a loop waiting for
    // completion is not held up.
    EXPECT_TRUE(hooks.IsCurrentEncounterCompleted());
    // Destroying again with nothing current must do nothing; the test passes by reaching its end.
    hooks.DestroyCurrentEncounter();
}

// A class without an implementation still gives a current encounter, but one that is complete from
// the start, so the turn loop goes on instead of waiting for something that cannot end.
TEST_F(EncounterManagerTest, AnEncounterOfAClassNotBuiltEndsAsItStarts) {
    EncounterRunHooks hooks;
    m_Fair.m_Class = Encounter::Class::EncounterWildfire;
    hooks.CreateEncounter(m_Fair);
    ASSERT_TRUE(hooks.HasCurrentEncounter());
    EXPECT_TRUE(hooks.IsCurrentEncounterCompleted());
}

TEST_F(EncounterManagerTest, TheHeadersHideButtonWaitsASecond) {
    m_Storm.m_EnableGridViewToggle = true;
    Manager().CreateEncounter(m_Storm);
    EncounterHeader& header = *Manager().m_Header.Get();
    // Frame times add up: 0.6 seconds is still short of the one second wait, and 1.2 is past it.
    header.OnFrame(0.6f);
    EXPECT_FALSE(header.IsHideButtonUsable());
    header.OnFrame(0.6f);
    EXPECT_TRUE(header.IsHideButtonUsable());

    // m_Fair leaves the grid view toggle off, so its button stays unusable even after two seconds.
    Manager().CreateEncounter(m_Fair);
    Manager().m_Header.Get()->OnFrame(2.0f);
    EXPECT_FALSE(Manager().m_Header.Get()->IsHideButtonUsable());
}

TEST_F(EncounterManagerTest, TemporaryTemplatesLastUntilTheNextTurnOrTheRunsEnd) {
    // Handles are used because they can still be asked whether their object is alive after the
    // manager has destroyed it, which a plain pointer cannot.
    const platform::Handle<Encounter> first(&Manager().StoreTempEncounterTemplate(m_Fair));
    const platform::Handle<Encounter> second(&Manager().StoreTempEncounterTemplate(m_Storm));
    EXPECT_EQ(second.Get()->GetName(), "Storm");
    Manager().DestroyTempEncounters();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(second.IsAlive());
    EXPECT_TRUE(Manager().m_StoredTempEncounterTemplates.empty());

    const platform::Handle<Encounter> stored(&Manager().StoreTempEncounterTemplate(m_Fair));
    Manager().CreateEncounter(*stored.Get());
    // The end of a run clears the stored template as well as the encounter made from it and the
    // header, without a call to DestroyTempEncounters.
    Manager().Reset();
    EXPECT_FALSE(stored.IsAlive());
    EXPECT_FALSE(Manager().m_CurrentEncounter.IsAlive());
    EXPECT_FALSE(Manager().m_Header.IsAlive());
}

}  // namespace

/*
 * Builds the surroundings of a run, starts it and moves it forward frame by frame. SetUp empties
 * the shared state, installs a log sink and the recorders, fills the catalogue and then creates
 * the game flow. The turn loop is watched through its log lines: the sink collects them in
 * m_StateLines, and States and StateFrames read names and frame numbers back out.
 */
#include "core/RunFixture.h"

#include <cstdlib>

#include "core/StatsManager.h"

namespace run_test {

namespace {

// Both texts must match the wording of the turn loop's log lines, or no state would be recognised.
constexpr std::string_view kTurnLoopLine = " (TurnLoop): Leaving state ";
constexpr std::string_view kForState = " for state ";

}  // namespace

void RunTest::SetUp() {
    m_Log = {};
    m_StateLines.clear();
    m_Warnings.clear();
    platform::ResetEngine();
    RunServices::Get().Reset();
    StartupServices::Get().Reset();
    // The sink holds this, so TearDown has to remove it before the fixture dies.
    platform::Log::SetSink([this](platform::Log::Level a_Level, std::string_view a_Line) {
        if (a_Line.find(kTurnLoopLine) != std::string_view::npos) {
            m_StateLines.emplace_back(a_Line);
        } else if (a_Level != platform::Log::Level::Debug) {
            m_Warnings.emplace_back(a_Line);
        }
    });
    m_DataFolder = std::make_unique<platform::ScopedDataFolder>();
    RunServices& services = RunServices::Get();
    // Each recorder is shared: the game reaches it through the services, a test through the
    // fixture.
    services.m_Grid = m_Grid = std::make_shared<RecordingGrid>(m_Log);
    services.m_Waves = m_Waves = std::make_shared<RecordingWaves>(m_Log);
    services.m_Encounters = m_Encounters = std::make_shared<RecordingEncounters>(m_Log);
    services.m_Modifiers = m_Modifiers = std::make_shared<RecordingModifiers>(m_Log);
    services.m_Save = m_Save = std::make_shared<RecordingSave>(m_Log);

    ContentManager& content = ContentManager::Instance();
    for (Guild::Type type : {Guild::Type::Founders, Guild::Type::Merchants, Guild::Type::Cannoneers,
                             Guild::Type::Students}) {
        AddGuild(type);
    }
    auto base = std::make_unique<Campaign>("Base Game");
    base->m_NumWaves = kBaseGameWaves;
    m_BaseGame = &content.Own(std::move(base));
    content.m_BaseGameTemplate = m_BaseGame;
    auto training = std::make_unique<Campaign>("Training Grounds");
    training->m_Type = Campaign::Type::TrainingGrounds;
    m_TrainingGrounds = &content.Own(std::move(training));
    content.m_CampaignTemplates = {m_TrainingGrounds};
    content.SetActiveCampaign(Campaign::Type::BaseGame);

    // Comes last, once the services and the active campaign are in place.
    GameFlowManager::Instance().OnCreated();
}

void RunTest::TearDown() {
    // The engine is reset while the sink, the services and the data folder still exist, so
    // whatever the reset calls or logs can reach them.
    platform::ResetEngine();
    platform::Log::SetSink({});
    RunServices::Get().Reset();
    StartupServices::Get().Reset();
    m_DataFolder.reset();
}

const Guild& RunTest::AddGuild(Guild::Type a_Type) {
    auto guild = std::make_unique<Guild>("Guild " + std::to_string(static_cast<int>(a_Type)));
    guild->m_GuildType = a_Type;
    ContentManager& content = ContentManager::Instance();
    // The content manager owns the guild, so the template list can hold its address.
    const Guild& added = content.Own(std::move(guild));
    content.m_GuildTemplates.push_back(&added);
    return added;
}

const Encounter& RunTest::AddEncounter(const std::string& a_Name) {
    return ContentManager::Instance().Own(std::make_unique<Encounter>(a_Name));
}

void RunTest::StartRun(DescriptionGameMode::Type a_Mode, Guild::Type a_Guild) {
    GameFlowManager& flow = GameFlowManager::Instance();
    flow.SetGameMode(a_Mode, DescriptionGameMode::Lanes::Multi);
    InventoryManager::Instance().SaveGuildSelection(a_Guild);
    GenerationManager& generation = GenerationManager::Instance();
    generation.m_ForceSeed = true;
    generation.SetSeed(7);
    Game().m_IsDebugActivated = true;
    flow.ShowGameScene();
}

void RunTest::Frames(int a_Count) {
    for (int i = 0; i < a_Count; ++i) {
        platform::Clock::Get().Advance(kFrame);
    }
}

bool RunTest::RunUntil(const std::function<bool()>& a_Done, int a_MaxFrames) {
    // The condition is tested before each frame and once more after the last, so one already met
    // costs no frame and one met on the final frame still counts.
    for (int i = 0; i < a_MaxFrames; ++i) {
        if (a_Done()) {
            return true;
        }
        Frames(1);
    }
    return a_Done();
}

bool RunTest::RunUntilState(const GameManager::State& a_State, int a_MaxFrames) {
    return RunUntil([&] { return Game().IsStateActive(a_State); }, a_MaxFrames);
}

std::vector<std::string> RunTest::States() const {
    std::vector<std::string> states;
    for (const std::string& line : m_StateLines) {
        // A line such as "12 (TurnLoop): Leaving state A for state B" yields "B", the state
        // entered.
        states.push_back(line.substr(line.find(kForState) + kForState.size()));
    }
    return states;
}

std::vector<std::uint64_t> RunTest::StateFrames(const std::string& a_State) const {
    std::vector<std::uint64_t> frames;
    for (const std::string& line : m_StateLines) {
        if (line.substr(line.find(kForState) + kForState.size()) == a_State) {
            // The line starts with its frame number, and strtoull stops at the first character
            // that is no digit: the example above gives 12.
            frames.push_back(std::strtoull(line.c_str(), nullptr, 10));
        }
    }
    return frames;
}

}  // namespace run_test

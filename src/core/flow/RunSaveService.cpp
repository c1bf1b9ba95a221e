/*
 * Saves the live run into one document and rebuilds a run from it. The constructor fixes the list
 * of records; SaveGameState collects them with a summary, writes the file and then notes the held
 * run in the progress data. LoadSaveGame takes the reverse path and keeps the records until
 * OnSavedRunReady has put the shared generator back. The daily seed in m_RunDailySeed ties the
 * saves of one run together, whichever way the run began.
 */
#include "core/flow/RunSaveService.h"

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/RunSaveGameRecords.h"
#include "generation/GenerationManager.h"
#include "persistence/InventoryManager.h"
#include "persistence/RunSaveDeckRecords.h"
#include "persistence/RunSaveGridRecords.h"
#include "persistence/RunSaveRunRecords.h"
#include "platform/Log.h"

namespace {

// Written into every save; a restore does not read it.
constexpr const char* kRunSaveVersion = "1";

}  // namespace

RunSaveService::RunSaveService() {
    // The order a restore takes.
    AddRunValueRecords(m_Registry);
    AddGridRecords(m_Registry);
    AddArtifactRecords(m_Registry);
    AddDeckRecords(m_Registry);
    // Needs the deck records before it: the hand's cards go on the front of the upcoming tile
    // groups, and a deck restored later would not leave them there.
    AddHandRecords(m_Registry);
    AddModifierRecords(m_Registry);
    AddGameManagerRecords(m_Registry);
    AddStreamRecords(m_Registry);
}

SavedRunSummary RunSaveService::GetSavedRun() const {
    // Read for the menu only: a damaged file is set aside once the run is continued.
    std::string text;
    RunSaveDocument document;
    // The tests run left to right and stop at the first failure: the file exists, can be read,
    // parses, and has a summary without complaints. If one fails, the base class answers instead.
    if (RunSaveFile::Exists() &&
        platform::json_detail::ReadDocumentText(RunSaveFile::GetPath(), text) ==
            platform::DocumentStatus::Loaded &&
        platform::FromJsonText(text, document) &&
        RunSaveFile::CheckSummary(document.m_Summary).empty()) {
        return document.m_Summary;
    }
    return RunSaveHooks::GetSavedRun();
}

bool RunSaveService::CanSaveGameState() const {
    return RunServices::Get().GetGame().GetRunPhase() == RunPhase::Build;
}

RunSaveDocument RunSaveService::BuildDocument() const {
    const GameFlowManager& flow = GameFlowManager::Instance();
    GenerationManager& generation = GenerationManager::Instance();
    RunSaveDocument document;
    document.m_Version = kRunSaveVersion;
    SavedRunSummary& summary = document.m_Summary;
    summary.m_GameMode = flow.m_GameMode;
    summary.m_LaneMode = flow.m_LaneMode;
    if (const Guild* guild = RunServices::Get().GetGame().GetGuild()) {
        summary.m_Guild = guild->m_GuildType;
    }
    if (const Campaign* campaign = ContentManager::Instance().GetActiveCampaign()) {
        summary.m_Campaign = campaign->m_Type;
    }
    summary.m_Wave = ResourceManager::Instance().GetResource(Resource::Wave);
    // Once a save has fixed the daily seed, later saves repeat it, even when the run is played
    // past midnight. At -1 the generator is asked for today's.
    summary.m_Seed = m_RunDailySeed >= 0 ? m_RunDailySeed : generation.ForceGetDailySeed();
    summary.m_RunSeed = generation.m_GameSeed;
    document.m_Records = m_Registry.SaveAll();
    return document;
}

void RunSaveService::SaveGameState() {
    // Without a game manager or a score there is no run to save, and an existing file is left
    // alone.
    if (!GameManager::HasInstance() || !GameManager::Instance().m_Score) {
        return;
    }
    const RunSaveDocument document = BuildDocument();
    // After a failed write, neither the daily seed nor the progress data changes, so the progress
    // data does not announce a run that was not written.
    if (!RunSaveFile::Write(document)) {
        return;
    }
    m_RunDailySeed = document.m_Summary.m_Seed;
    // The progress file says which run is held; it is written only when that changes, so a
    // save is one write.
    InventoryManager& inventory = InventoryManager::Instance();
    SaveData& save = inventory.m_SaveData;
    if (!save.m_HasSaveGameState || save.m_SaveGameState.m_Seed != document.m_Summary.m_Seed ||
        save.m_SaveGameState.m_GameMode != document.m_Summary.m_GameMode) {
        save.m_HasSaveGameState = true;
        save.m_SaveGameState.m_Seed = document.m_Summary.m_Seed;
        save.m_SaveGameState.m_GameMode = document.m_Summary.m_GameMode;
        inventory.SaveGameData();
    }
}

// The generator is put back here, after the rest of the restore, so that draws made since
// LoadSaveGame do not shift the resumed run's random sequence. Clearing the records makes a second
// call do nothing.
void RunSaveService::OnSavedRunReady() {
    if (!m_RestoredRecords.is_null()) {
        RestoreSharedGenerator(m_RestoredRecords);
        m_RestoredRecords = nullptr;
    }
}

bool RunSaveService::LoadSaveGame(GameManager& /*a_GameManager*/) {
    std::optional<RunSaveDocument> document = RunSaveFile::Read(m_LastProblem);
    if (document) {
        try {
            // The records are moved away after RestoreAll has read them. If it throws a
            // RunSaveError, the kept records and the daily seed stay as they were, and the file is
            // set aside with the reason.
            m_Registry.RestoreAll(document->m_Records);
            m_RestoredRecords = std::move(document->m_Records);
            m_RunDailySeed = document->m_Summary.m_Seed;
            m_LastProblem.clear();
            return true;
        } catch (const RunSaveError& a_Error) {
            m_LastProblem = a_Error.what();
            RunSaveFile::SetAside(m_LastProblem);
        }
    }
    platform::Log::Error("The saved run cannot be continued: " + m_LastProblem);
    return false;
}

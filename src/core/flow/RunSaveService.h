#pragma once

#include "core/flow/LayerGuard.h"

#include <string>

#include "core/RunHooks.h"
#include "persistence/RunSaveFile.h"
#include "persistence/RunSaveRegistry.h"

// The run save: at the start of every build phase and on "Save and quit" the whole run goes
// into one file beside the player's progress, in one atomic write; continuing rebuilds it into
// the fresh run so that it plays on as if it had never stopped.
class RunSaveService : public RunSaveHooks {
public:
    RunSaveService();

    SavedRunSummary GetSavedRun() const override;
    // In the build phase only: a held group or an open encounter would be lost.
    bool CanSaveGameState() const override;
    void SaveGameState() override;
    bool LoadSaveGame(GameManager& a_GameManager) override;
    void OnSavedRunReady() override;
    void OnNewRunStarted() override { m_RunDailySeed = -1; }

    const RunSaveRegistry& GetRegistry() const { return m_Registry; }
    // Why the last restore failed, in plain words; empty when it did not.
    const std::string& GetLastProblem() const { return m_LastProblem; }

    // The document of the live run, as SaveGameState writes it.
    RunSaveDocument BuildDocument() const;

private:
    RunSaveRegistry m_Registry;
    // The daily seed this run's saves carry: that of its first save, or of the save it was
    // resumed from; -1 before either.
    int m_RunDailySeed = -1;
    std::string m_LastProblem;
    // The records of the run being resumed, until it is ready.
    platform::Json m_RestoredRecords;
};

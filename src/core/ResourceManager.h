#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Resource.h"
#include "modifiers/Guild.h"
#include "platform/Singleton.h"

// Holds the run's resources and applies every change through AddResource, which enforces the
// run's rules and tells the score and the listeners (core/ResourceListener.h) about it.
class ResourceManager : public platform::Singleton<ResourceManager> {
public:
    PLATFORM_OBJECT(ResourceManager)

    // A resource without an entry reads as 0.
    std::map<Resource, int> m_Inventory;
    // Overwritten from the guild at run start.
    int m_StartLives = 10;
    int m_StartMaxLives = 10;
    int m_StartCoins = 3;
    // Not used by the rules.
    int m_StartIncome = 1;
    int m_StartMaxIncome = 4;
    int m_StartBridges = 1;
    int m_StartFreeNextTiles = 0;
    int m_StartBombs = 0;
    // Base income, overwritten from the guild.
    int m_BonusIncome = 1;
    // Upper bound of every resource after AddResource but the wave counter.
    int m_MaxResourceCount = 99;
    // The run's guild, known from AddStartingResources until Reset; none outside a run.
    std::optional<Guild::Type> m_GuildType;

    // Run tear-down: the inventory is emptied and the guild forgotten.
    void Reset();
    // A new or resumed run: start values from the guild, then every resource set in order.
    void AddStartingResources(const Guild& a_Guild);

    // The one rule-enforcing change: invincibility, the Cannoneers' conversion into bombs, the
    // caps, income, score and game over at zero lives. Afterwards the amount lies in 0..99.
    void AddResource(Resource a_Resource, int a_Amount, bool a_PlaySounds,
                     bool a_TriggerLifeLostScore);
    // Sets the amount as given (no caps, score or events), recomputes the income and refreshes
    // the display and the skip cost. Callers pass valid values.
    void SetResource(Resource a_Resource, int a_Amount);
    int GetResource(Resource a_Resource) const;

    // min(base income + coins / 10, MaxIncome).
    int CalculateIncome() const;

    // The rich-text icon; empty for resources without one.
    static std::string GetResourceIconString(Resource a_Resource);
    // The icon followed by the amount, "<sprite=1>12" for 12 coins.
    std::string GetFormattedResouceString(Resource a_Resource) const;

private:
    bool IsConvertedIntoBombs(Resource a_Resource, int a_Amount) const;
    void ConvertIntoBombs(Resource a_Resource, int a_Amount);
    void ApplyCoinsChange(int a_Amount, bool a_PlaySounds);
    // False when the run was torn down by the game over it raised.
    bool ApplyLivesChange(int a_Before, int a_Amount, bool a_PlaySounds,
                          bool a_TriggerLifeLostScore);
    bool RaiseGameOver();

    // Counts resets, so a change can tell that its run was torn down under it.
    int m_RunCount = 0;
};

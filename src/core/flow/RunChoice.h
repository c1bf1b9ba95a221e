#pragma once

#include "core/flow/LayerGuard.h"

#include <optional>

#include "content/Campaign.h"
#include "core/DescriptionGameMode.h"
#include "modifiers/Guild.h"

// The run a player picks: the mode with its lanes, the guild, the campaign and, for a tool or a
// scripted run, the seed. The menus make one from what their screens chose, the headless tool
// from its command line; both start the run the same way.
struct RunChoice {
    DescriptionGameMode::Type m_Mode = DescriptionGameMode::Type::Campaign;
    DescriptionGameMode::Lanes m_Lanes = DescriptionGameMode::Lanes::Multi;
    Guild::Type m_Guild = Guild::Type::Founders;
    Campaign::Type m_Campaign = Campaign::Type::BaseGame;
    // None: the run start draws one from the clock, unless one was forced before.
    std::optional<int> m_Seed;
};

// What the choice plays. A daily plays the guild and the campaign of the day the wall clock shows,
// whatever was picked (the run start gives it the day's seed too); any other choice plays as it is.
RunChoice ResolveRunChoice(const RunChoice& a_Choice);

// Makes a resolved choice the game flow's: the mode and lanes, the stored guild selection, the
// active campaign and, when it has one, the forced seed. Nothing starts yet.
void ApplyRunChoice(const RunChoice& a_Choice);

// Resolves and applies the choice, then enters the run through the screen fade. False while a fade
// already runs; the choice is applied all the same.
bool StartRun(const RunChoice& a_Choice);
